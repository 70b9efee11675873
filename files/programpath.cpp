/*
 * Splits paths purely as text, without asking the file system, at the last separator.
 */
#include "programpath.h"

#include "pathseparators.h"

#include <algorithm>

namespace {

qsizetype LastSeparator(const QByteArray &path)
{
    qsizetype last = -1;
    // The rightmost of all separator kinds wins: on Windows "a/b\c" gives 3.
    for (const char *separator = PathSeparators; *separator; ++separator)
        last = std::max(last, path.lastIndexOf(*separator));
    return last;
}

} // namespace

QByteArray DirectoryOf(const QByteArray &path)
{
    const qsizetype slash = LastSeparator(path);
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray FileNameOf(const QByteArray &path)
{
    // With no separator, -1 + 1 starts at 0 and keeps the whole path.
    return path.mid(LastSeparator(path) + 1);
}

QByteArray ExecutableBaseNameOf(const QByteArray &executablePath)
{
    const QByteArray name = FileNameOf(executablePath);
    const qsizetype dot = name.lastIndexOf('.');
    // A leading dot starts no extension: ".wetra" stays whole, "a.b.exe" gives "a.b".
    return dot > 0 ? name.left(dot) : name;
}
