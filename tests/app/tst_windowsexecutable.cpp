// What Windows itself reads from the program's file: the version information, whose comment
// is the version text, and the icon that Explorer and the Start menu show.
#include <QTest>
#include <vector>
#include <windows.h>

class TestWindowsExecutable : public QObject
{
    Q_OBJECT

    static std::wstring Program() { return QStringLiteral(WETRA_EXE).toStdWString(); }

    static QString VersionValue(const wchar_t *name)
    {
        const DWORD size = ::GetFileVersionInfoSizeW(Program().c_str(), nullptr);
        if (size == 0)
            return QStringLiteral("(no version information)");
        std::vector<char> info(size);
        if (!::GetFileVersionInfoW(Program().c_str(), 0, size, info.data()))
            return QStringLiteral("(unreadable)");
        void *value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
        if (!::VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
            return QStringLiteral("(none)");
        return QString::fromWCharArray(static_cast<const wchar_t *>(value));
    }

private Q_SLOTS:
    void versionInformation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("comment") << "Comments" << QStringLiteral("湿度計算 Ver1.11 97-09-16");
        QTest::newRow("file version") << "FileVersion"
                                      << "1.11";
        QTest::newRow("original name") << "OriginalFilename"
                                       << "wetra.exe";
    }
    void versionInformation()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(VersionValue(reinterpret_cast<const wchar_t *>(name.utf16())), value);
    }

    void carriesItsIcon()
    {
        QVERIFY(::ExtractIconExW(Program().c_str(), -1, nullptr, nullptr, 0) >= 1);
    }
};

QTEST_GUILESS_MAIN(TestWindowsExecutable)
#include "tst_windowsexecutable.moc"
