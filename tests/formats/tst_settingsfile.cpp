#include "settingsfile.h"
#include "testbytes.h"

#include <QTest>

// The byte-level reading of the settings file, the bytes a save writes and the truth rule of the
// type line. What a whole start-up makes of a file is in tst_calculationsettings.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");

        const QString x4096(MaxSettingsLineBytes, u'x');
        QTest::newRow("no bytes keeps the starting values") << QByteArray() << "9999"
                                                            << ""
                                                            << "";
        QTest::newRow("one empty line") << Bytes("\r\n") << ""
                                        << ""
                                        << "";
        QTest::newRow("a lone LF at the start of a line stays")
            << Bytes("1013\r\n\n0.0008\r\nTrue") << "1013"
            << "\n0.0008"
            << "True";
        QTest::newRow("CR LF after a lone CR is one line end") << Bytes("a\r\r\nb\r\n") << "a"
                                                               << ""
                                                               << "b";
        QTest::newRow("a line of exactly the longest length is whole")
            << QByteArray(MaxSettingsLineBytes, 'x') + "\r\n2\r\n3" << x4096 << "2"
            << "3";
        QTest::newRow("a longer line is cut, the next lines still read")
            << QByteArray(100000, 'x') + "\r\n2\r\n3" << x4096 << "2"
            << "3";
        // 4095 bytes of "a" and then 3-byte characters: the cut falls inside the first of them.
        QTest::newRow("a cut inside a UTF-8 character keeps the file UTF-8")
            << QByteArray(MaxSettingsLineBytes - 1, 'a') + QByteArray("気圧").repeated(2000) +
                   "\r\n気\r\n"
            << QString(MaxSettingsLineBytes - 1, u'a') << QStringLiteral("気") << "";
        QTest::newRow("what follows the third line does not change the encoding")
            << QByteArray("気圧\r\n2\r\n3\r\n\xff\xfe\r\n") << QStringLiteral("気圧") << "2"
            << "3";
        QTest::newRow("a CP932 lead byte before the line end does not swallow it")
            << Bytes("1013\x81\r\n0.0008\r\nTrue\r\n") << QStringLiteral("1013\uFFFD") << "0.0008"
            << "True";
        QTest::newRow("UTF-16 reads as its ASCII characters") << Bytes("1\0"
                                                                       "0\0"
                                                                       "1\0"
                                                                       "3\0\r\0\n\0")
                                                              << "1013"
                                                              << "\n"
                                                              << "";
    }
    void lines()
    {
        QFETCH(QByteArray, bytes);
        const SettingsFileLines read = ReadSettingsFile(bytes);
        QTEST(read.first, "first");
        QTEST(read.second, "second");
        QTEST(read.third, "third");
    }

    void bytesOfASave_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("default file") << "1007"
                                      << "0.000662"
                                      << "True" << QByteArray("1007\r\n0.000662\r\nTrue\r\n");
        QTest::newRow("empty lines are written") << ""
                                                 << ""
                                                 << "False" << QByteArray("\r\n\r\nFalse\r\n");
        QTest::newRow("Japanese in CP932")
            << QStringLiteral("気圧") << "1"
            << "True" << QByteArray("\x8b\x43\x88\xb3\r\n1\r\nTrue\r\n");
        QTest::newRow("what CP932 lacks is a question mark")
            << QStringLiteral("1013\u20AC\U0001F600") << "1"
            << "True" << QByteArray("1013??\r\n1\r\nTrue\r\n");
    }
    void bytesOfASave()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QTEST(SettingsFileBytes(first, second, third), "bytes");
    }

    void truth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("aspirated");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("blanks around True") << " True " << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0.5") << "0.5" << true;
        QTest::newRow("1e3") << "1e3" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0.0") << "0.0" << false;
        QTest::newRow("-0") << "-0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("another word") << "yes" << false;
        QTest::newRow("True with more") << "Truely" << false;
        QTest::newRow("number with more") << "1abc" << false;
        QTest::newRow("grouped number") << "1,000" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("full-width True") << QStringLiteral("Ｔｒｕｅ") << false;
    }
    void truth()
    {
        QFETCH(QString, text);
        QTEST(ReadsAsTrue(text), "aspirated");
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
