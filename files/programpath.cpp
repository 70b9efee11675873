/*
 * Finds the running program's path and cuts paths into parts as plain bytes, without touching the
 * file system for the cutting.
 */
#include "programpath.h"

#include <QCoreApplication>
#include <QFile>
#include <climits>
#include <unistd.h>

QByteArray ExecutablePath()
{
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    // readlink adds no terminator and cuts silently, so a completely filled buffer may hold a
    // shortened path.
    if (length > 0 && size_t(length) < sizeof link)
        return QByteArray(link, qsizetype(length));
    // Without /proc the toolkit's answer is all there is; it is exact for UTF-8 names.
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QByteArray DirectoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray FileNameOf(const QByteArray &path)
{
    // Without a slash, -1 + 1 keeps the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray ExecutableBaseNameOf(const QByteArray &executablePath)
{
    const QByteArray name = FileNameOf(executablePath);
    const qsizetype dot = name.lastIndexOf('.');
    // A leading dot is no extension: ".wetra" stays whole.
    return dot > 0 ? name.left(dot) : name;
}
