#include "programpath.h"

#include <QCoreApplication>
#include <QFile>
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsRunningFile(const QByteArray &path)
{
    struct stat running, named;
    return ::stat("/proc/self/exe", &running) == 0 && ::stat(path.constData(), &named) == 0 &&
           running.st_dev == named.st_dev && running.st_ino == named.st_ino;
}

std::optional<QByteArray> KernelExecutablePath()
{
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    if (length <= 0 || size_t(length) >= sizeof link)
        return std::nullopt;
    QByteArray path(link, qsizetype(length));
    // Once the program's file is replaced or removed while it runs, as an upgrade does, the
    // kernel names it "PATH (deleted)"; PATH is still where the program was started from and
    // where its help file lies. A program whose file is really named so keeps the name.
    constexpr QByteArrayView Deleted = " (deleted)";
    if (path.endsWith(Deleted) && !IsRunningFile(path))
        path.chop(Deleted.size());
    return path;
}

} // namespace

QByteArray ExecutablePath()
{
    // Asked first at start-up, before anything can replace the file.
    static const std::optional<QByteArray> kernelPath = KernelExecutablePath();
    if (kernelPath)
        return *kernelPath;
    // Without /proc the toolkit's answer is all there is; it is exact for UTF-8 names.
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}
