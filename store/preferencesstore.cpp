#include "preferencesstore.h"

#include "filesave.h"
#include "programpath.h"
#include "regularfile.h"
#include "storelock.h"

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

// Creates the directories up to path that do not exist yet, private to the user as new
// configuration directories are meant to be.
void MakeDirectories(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

} // namespace

QByteArray PreferencesStore::Path()
{
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base directory rules say.
    if (!config.startsWith('/')) {
        const QByteArray home = HomeDirectory();
        if (home.isEmpty())
            return {};
        config = home + "/.config";
    }
    return config + "/Wetra/Wetra.conf";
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
    MakeDirectories(DirectoryOf(path));
    const StoreLock lock(path);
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
