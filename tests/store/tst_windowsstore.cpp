// The window preferences on Windows: the current user's registry, under the key that Windows
// programs' settings of this kind live in, one text value for each of the six keys.
#include "preferencesstore.h"

#include <QSettings>
#include <QTest>
#include <windows.h>

namespace {

const QString Key =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Wetra");
const wchar_t *const OptionKey = L"Software\\VB and VBA Program Settings\\Wetra\\Option";

// A value as the registry holds it, read with the registry's own call rather than the
// toolkit's: its type and its text.
std::pair<DWORD, QString> RegistryValue(const wchar_t *name)
{
    DWORD type = 0;
    wchar_t data[256] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CURRENT_USER, OptionKey, name, RRF_RT_ANY, &type, data, &size) !=
        ERROR_SUCCESS)
        return {REG_NONE, QStringLiteral("(none)")};
    return {type, QString::fromWCharArray(data)};
}

} // namespace

class TestWindowsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings(Key, QSettings::NativeFormat).remove(QString()); }
    void cleanupTestCase() { init(); }

    void firstRunHoldsNothing()
    {
        const PreferencesStore store = PreferencesStore::Read();
        QCOMPARE(store.value("Top"), std::nullopt);
        QCOMPARE(store.value("Top2"), std::nullopt);
    }

    // Every value is text in the registry (REG_SZ), also the flags and an empty one.
    void savedValuesAreTextUnderTheirKeys()
    {
        const PreferencesStore::Saved saved = PreferencesStore::Save({
            {"Top", "1005"},
            {"Left", "435"},
            {"Top2", "-120"},
            {"Left2", "3000,5"},
            {"Zenmen", "True"},
            {"Syukusyo", ""},
        });
        QVERIFY2(saved.saved, saved.reason.constData());
        QCOMPARE(RegistryValue(L"Top"), std::make_pair(DWORD(REG_SZ), QStringLiteral("1005")));
        QCOMPARE(RegistryValue(L"Top2"), std::make_pair(DWORD(REG_SZ), QStringLiteral("-120")));
        QCOMPARE(RegistryValue(L"Left2"), std::make_pair(DWORD(REG_SZ), QStringLiteral("3000,5")));
        QCOMPARE(RegistryValue(L"Zenmen"), std::make_pair(DWORD(REG_SZ), QStringLiteral("True")));
        QCOMPARE(RegistryValue(L"Syukusyo"), std::make_pair(DWORD(REG_SZ), QString()));
        const PreferencesStore store = PreferencesStore::Read();
        QCOMPARE(store.value("Left2"), std::optional<QString>(QStringLiteral("3000,5")));
        QCOMPARE(store.value("Syukusyo"), std::optional<QString>(QString()));
    }

    // A save sets its keys and leaves the others there as they were.
    void saveKeepsOtherValues()
    {
        HKEY key = nullptr;
        QCOMPARE(::RegCreateKeyExW(HKEY_CURRENT_USER, OptionKey, 0, nullptr, 0, KEY_SET_VALUE,
                                   nullptr, &key, nullptr),
                 LONG(ERROR_SUCCESS));
        const DWORD number = 2250;
        ::RegSetValueExW(key, L"Top", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                         sizeof number);
        ::RegSetValueExW(key, L"Other", 0, REG_SZ, reinterpret_cast<const BYTE *>(L"kept"),
                         sizeof L"kept");
        ::RegCloseKey(key);
        // A number another program wrote reads as its text.
        QCOMPARE(PreferencesStore::Read().value("Top"),
                 std::optional<QString>(QStringLiteral("2250")));
        QVERIFY(PreferencesStore::Save({{"Top", "15"}}).saved);
        QCOMPARE(RegistryValue(L"Top"), std::make_pair(DWORD(REG_SZ), QStringLiteral("15")));
        QCOMPARE(RegistryValue(L"Other"), std::make_pair(DWORD(REG_SZ), QStringLiteral("kept")));
    }

    // The message of a failed save names where the store is.
    void pathNamesTheRegistryKey()
    {
        QCOMPARE(
            PreferencesStore::Path(),
            QByteArray("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Wetra\\Option"));
    }
};

QTEST_GUILESS_MAIN(TestWindowsStore)
#include "tst_windowsstore.moc"
