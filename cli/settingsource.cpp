#include "settingsource.h"

#include "ansitext.h"
#include "loadedsettings.h"
#include "numbertext.h"
#include "usageerror.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file is three short lines; this bounds what a foreign file there makes us read.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;

QString NumberOption(const char *option, const std::string &value)
{
    const QString text = ArgumentText(value);
    if (!StartsWithNumber(text))
        throw UsageError(std::string(option) + " needs a number, not \"" + value + "\"");
    return text;
}

} // namespace

bool ReadRegularFileBytes(const std::string &path, qint64 bound, QByteArray &bytes)
{
    // Opened without blocking, so that a FIFO in the file's place cannot stall the run; only a
    // regular file is then read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    while (bytes.size() < bound) {
        const ssize_t n =
            ::read(fd, chunk, std::size_t(qMin<qint64>(sizeof chunk, bound - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    ::close(fd);
    return true;
}

QString ArgumentText(const std::string &argument)
{
    return DecodeTextFile(QByteArray(argument.data(), qsizetype(argument.size())));
}

RunSettings ResolveSettings(const CalcOptions &options)
{
    QByteArray bytes;
    if (options.settingsFile) {
        if (!ReadRegularFileBytes(*options.settingsFile, MaxSettingsFileBytes, bytes))
            throw UsageError("cannot read the settings file " + *options.settingsFile);
    } else if (!ReadRegularFileBytes("wetra.dat", MaxSettingsFileBytes, bytes)) {
        bytes.clear();
    }
    const LoadedSettings loaded = SettingsFromFileBytes(bytes);
    RunSettings settings{loaded.pressure, loaded.constant, loaded.aspirated};
    if (options.aspirated) {
        settings.aspirated = *options.aspirated;
        settings.constant = TypeConstant(settings.aspirated);
    }
    if (options.pressure)
        settings.pressure = NumberOption("--pressure", *options.pressure);
    if (options.constant)
        settings.constant = NumberOption("--constant", *options.constant);
    return settings;
}
