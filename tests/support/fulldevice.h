#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// A device that takes no byte and reads as endless NULs; empty where there is none. Root may
// create files in /dev, so for root it is a private copy of /dev/full in privateDirectory: a
// save that wrongly replaced the device it was pointed at replaces the copy, never the system's.
inline QString FullDevice(const QString &privateDirectory)
{
    if (geteuid() != 0)
        return QFileInfo::exists(QStringLiteral("/dev/full")) ? QStringLiteral("/dev/full")
                                                              : QString();
    const QString path = QDir(privateDirectory).filePath(QStringLiteral("full"));
    if (!QFileInfo::exists(path) &&
        mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return QString();
    return path;
}

inline bool IsCharacterDevice(const QString &path)
{
    struct stat status
    {
    };
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}
