#include "calculationsettingsfile.h"

#include <QTest>

// What the bytes of a settings file make the three settings, the "9999" rule included.
class TestCalculationSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<bool>("aspirated");
        QTest::addColumn<bool>("defaults");
        QTest::newRow("no file") << QByteArray() << "1007"
                                 << "0.000662" << true << true;
        QTest::newRow("default file") << QByteArray("1007\r\n0.000662\r\nTrue\r\n") << "1007"
                                      << "0.000662" << true << false;
        QTest::newRow("household") << QByteArray("1013\r\n0.0008\r\nFalse\r\n") << "1013"
                                   << "0.0008" << false << false;
        QTest::newRow("first line 9999 means the defaults")
            << QByteArray("9999\r\n0.0008\r\nFalse\r\n") << "1007"
            << "0.000662" << true << true;
        QTest::newRow("one line: empty constant, household") << QByteArray("1000") << "1000"
                                                             << "" << false << false;
        QTest::newRow("blanks are kept") << QByteArray(" 1013 \r\n0.0008\r\n-1\r\n") << " 1013 "
                                         << "0.0008" << true << false;
        QTest::newRow("true in small letters") << QByteArray("1013\r\n0.0008\r\ntrue\r\n") << "1013"
                                               << "0.0008" << true << false;
        QTest::newRow("a word other than True") << QByteArray("1013\r\n0.0008\r\nyes\r\n") << "1013"
                                                << "0.0008" << false << false;
        QTest::newRow("an empty first line is not the mark")
            << QByteArray("\r\n0.0008\r\nTrue") << ""
            << "0.0008" << true << false;
    }
    void settings()
    {
        QFETCH(QByteArray, bytes);
        const SettingsFileRead loaded = SettingsFromFileBytes(bytes);
        QTEST(loaded.settings.pressure, "pressure");
        QTEST(loaded.settings.constant, "constant");
        QTEST(loaded.settings.aspirated, "aspirated");
        QTEST(loaded.defaults, "defaults");
    }
};

QTEST_APPLESS_MAIN(TestCalculationSettingsFile)
#include "tst_calculationsettingsfile.moc"
