#include "preferencesstore.h"

#include "filesave.h"
#include "programpath.h"
#include "regularfile.h"
#include "storelock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView Section = "Option";

QByteArray HomeDirectory()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return home;
    const passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? QByteArray(entry->pw_dir) : QByteArray();
}

// Where the store goes under XDG_CONFIG_HOME, or under the home directory when that is not set.
struct Base
{
    QByteArray directory;
    bool home = false;
};

Base ConfigBase()
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base directory rules say.
    if (config.startsWith('/'))
        return {config, false};
    return {HomeDirectory(), true};
}

// Why no directory can be made for the store below the home directory, which is the user's and
// never made here; empty when it is a directory.
QByteArray HomeUnusable(const QByteArray &home)
{
    struct stat status
    {
    };
    if (::stat(home.constData(), &status) != 0)
        return "the home directory " + home +
               (errno == ENOENT ? QByteArray(" does not exist")
                                : QByteArray(": ") + std::strerror(errno));
    return S_ISDIR(status.st_mode) ? QByteArray()
                                   : "the home directory " + home + " is no directory";
}

// Creates the directories below base up to path that do not exist yet (from the root where
// base is empty), private to the user as new configuration directories are meant to be. Why
// one could not be made; empty when path is a directory now.
QByteArray MakeDirectories(const QByteArray &base, const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', std::max<qsizetype>(base.size(), 1));;
         slash = path.indexOf('/', slash + 1)) {
        const QByteArray step = slash == -1 ? path : path.left(slash);
        struct stat status
        {
        };
        if (::stat(step.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return step + " is no directory";
        } else if (::mkdir(step.constData(), 0700) != 0 && errno != EEXIST) {
            return "cannot make the directory " + step + ": " + std::strerror(errno);
        }
        if (slash == -1)
            return {};
    }
}

} // namespace

QByteArray PreferencesStore::Path()
{
    const Base base = ConfigBase();
    if (base.directory.isEmpty())
        return {};
    return base.directory + (base.home ? "/.config" : "") + "/Wetra/Wetra.conf";
}

PreferencesStore PreferencesStore::Read()
{
    PreferencesStore store;
    store.path_ = Path();
    if (store.path_.isEmpty())
        return store;
    struct stat status
    {
    };
    if (::lstat(store.path_.constData(), &status) != 0) {
        // Nothing there yet: the first run's case. Anything but that is never replaced.
        store.replaceable_ = errno == ENOENT;
        if (!store.replaceable_)
            store.unreadable_ = std::strerror(errno);
        return store;
    }
    const RegularFileRead read = ReadRegularFile(store.path_, MaxBytes, Links::OwnOnly);
    store.replaceable_ = read.readable && !read.overBound;
    if (store.replaceable_)
        store.document_ = IniDocument::FromBytes(read.bytes);
    else if (!LinkIsOwn(store.path_))
        store.unreadable_ = "it is a link that belongs to another user";
    else
        store.unreadable_ = read.overBound ? "it is too large to be a store"
                                           : "it cannot be read as a regular file";
    return store;
}

std::optional<QString> PreferencesStore::value(QByteArrayView key) const
{
    return document_.value(Section, key);
}

PreferencesStore::Saved PreferencesStore::Save(const QList<std::pair<QByteArray, QString>> &entries)
{
    const QByteArray path = Path();
    if (path.isEmpty())
        return {false, "there is neither XDG_CONFIG_HOME nor a home directory"};
    const Base base = ConfigBase();
    if (base.home) {
        const QByteArray unusable = HomeUnusable(base.directory);
        if (!unusable.isEmpty())
            return {false, unusable};
    }
    const QByteArray made =
        MakeDirectories(base.home ? base.directory : QByteArray(), DirectoryOf(path));
    if (!made.isEmpty())
        return {false, made};
    const StoreLock lock(path);
    if (lock.state() == StoreLock::State::Failed)
        return {false, "cannot make the lock " + lock.path() + ": " + std::strerror(lock.error())};
    if (lock.state() == StoreLock::State::Blocked) {
        if (lock.holder() != 0)
            return {false, "another instance (process " + QByteArray::number(lock.holder()) +
                               ") held " + lock.path() + " for too long"};
        return {false, lock.path() + " is in the way"};
    }
    PreferencesStore store = Read();
    if (!store.replaceable_)
        return {false, store.unreadable_};
    for (const auto &[key, value] : entries)
        store.document_.setValue(Section, key, value);
    const FileSaveResult result = SaveFileBytes(path, store.document_.toBytes());
    if (!result)
        return {false, std::strerror(result.error)};
    return {true, {}};
}
