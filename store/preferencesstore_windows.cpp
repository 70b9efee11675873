#include "preferencesstore.h"

#include <QSettings>
#include <windows.h>

// On Windows the store is the current user's registry, in the key that Windows programs'
// settings of this kind have always had (what GetSetting and SaveSetting read and write), so
// the positions a user's older copy of the program left there are found again.
namespace {

constexpr QByteArrayView Section = "Option";
const QString RegistryKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Wetra");

// How long a save waits for another instance's save; exit must not hang on it.
constexpr DWORD LockMilliseconds = 5000;

// Two instances that exit at once would each write some of the six values, and the next start
// would find a mix of the two; the mutex, which Windows releases when its holder ends, keeps
// the saves one after the other.
class SaveMutex
{
public:
    SaveMutex() : mutex_(::CreateMutexW(nullptr, FALSE, L"Local\\Wetra.Option"))
    {
        if (!mutex_)
            return;
        const DWORD waited = ::WaitForSingleObject(mutex_, LockMilliseconds);
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~SaveMutex()
    {
        if (held_)
            ::ReleaseMutex(mutex_);
        if (mutex_)
            ::CloseHandle(mutex_);
    }
    SaveMutex(const SaveMutex &) = delete;
    SaveMutex &operator=(const SaveMutex &) = delete;

    // Without a mutex at all (no object could be made) the save goes on unguarded.
    bool blocked() const { return mutex_ && !held_; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

} // namespace

QByteArray PreferencesStore::Path()
{
    return (RegistryKey + u'\\' + QLatin1StringView(Section)).toUtf8();
}

PreferencesStore PreferencesStore::Read()
{
    PreferencesStore store;
    store.path_ = Path();
    QSettings registry(RegistryKey, QSettings::NativeFormat);
    registry.beginGroup(QLatin1StringView(Section));
    // Values another program wrote as numbers read as their text, as the program's own do.
    for (const QString &key : registry.childKeys())
        store.document_.setValue(Section, key.toUtf8(), registry.value(key).toString());
    store.replaceable_ = true;
    return store;
}

std::optional<QString> PreferencesStore::value(QByteArrayView key) const
{
    return document_.value(Section, key);
}

PreferencesStore::Saved PreferencesStore::Save(const QList<std::pair<QByteArray, QString>> &entries)
{
    const SaveMutex mutex;
    if (mutex.blocked())
        return {false, "another instance held the store for too long"};
    QSettings registry(RegistryKey, QSettings::NativeFormat);
    registry.beginGroup(QLatin1StringView(Section));
    for (const auto &[key, value] : entries)
        registry.setValue(QString::fromUtf8(key), value);
    registry.endGroup();
    registry.sync();
    if (registry.status() != QSettings::NoError)
        return {false, "the registry did not take the values"};
    return {true, {}};
}
