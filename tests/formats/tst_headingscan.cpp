#include "headingscan.h"
#include "helptext.h"

#include <QTest>

// The heading list and the selection that the scan leaves, for help files as they come from
// disk: decoded, split into lines and given CR LF after every line.
class TestHeadingScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<qsizetype>("selectionStart");
        QTest::addColumn<qsizetype>("selectionLength");
        QTest::addColumn<qsizetype>("textSize");

        QTest::newRow("five lines, three headings")
            << QByteArray("目次\r\n【概要】\r\n本文\r\n【使い方】\r\n【定数】\r\n")
            << QStringList{"【概要】", "【使い方】", "【定数】"} << qsizetype(21) << qsizetype(4)
            << qsizetype(27);
        QTest::newRow("empty file")
            << QByteArray() << QStringList() << qsizetype(0) << qsizetype(0) << qsizetype(0);
        QTest::newRow("no opening bracket: insertion point after the first character")
            << QByteArray("本文だけ】\r\n二行目\r\n") << QStringList() << qsizetype(1)
            << qsizetype(0) << qsizetype(12);
        QTest::newRow("bracket as the very first character is never examined")
            << QByteArray("【表題】\r\n【本文】\r\n") << QStringList{"【本文】"} << qsizetype(6)
            << qsizetype(4) << qsizetype(12);
        QTest::newRow("opening bracket without a closing one gives an empty entry")
            << QByteArray("前文\r\n【見出し】\r\n【閉じない\r\n【また")
            << QStringList{"【見出し】", "", ""} << qsizetype(18) << qsizetype(0) << qsizetype(23);
        QTest::newRow("an opening inside a heading starts an entry of its own")
            << QByteArray("本文【外【内】\r\n") << QStringList{"【外【内】", "【内】"}
            << qsizetype(4) << qsizetype(3) << qsizetype(9);
        QTest::newRow("stray closing brackets are ignored")
            << QByteArray("】前\r\n【見】】\r\n") << QStringList{"【見】"} << qsizetype(4)
            << qsizetype(3) << qsizetype(10);
        QTest::newRow("two identical headings give two entries")
            << QByteArray("前\r\n【同じ】\r\n【同じ】\r\n") << QStringList{"【同じ】", "【同じ】"}
            << qsizetype(9) << qsizetype(4) << qsizetype(15);
        QTest::newRow("heading over a line end keeps the CR LF")
            << QByteArray("前\r\n【上\r\n下】\r\n") << QStringList{"【上\r\n下】"} << qsizetype(3)
            << qsizetype(6) << qsizetype(11);
        QTest::newRow("lone CR ends a line, so the heading holds CR LF")
            << QByteArray("前\r【上\r下】") << QStringList{"【上\r\n下】"} << qsizetype(3)
            << qsizetype(6) << qsizetype(11);
        QTest::newRow("lone LF stays inside its line")
            << QByteArray("前\n【上\n下】\n") << QStringList{"【上\n下】"} << qsizetype(2)
            << qsizetype(5) << qsizetype(10);
        QTest::newRow("last line without a line end still gets CR LF")
            << QByteArray("前\r\n【終】") << QStringList{"【終】"} << qsizetype(3) << qsizetype(3)
            << qsizetype(8);
        QTest::newRow("Shift-JIS file")
            << QByteArray::fromHex("96da8e9f0d0a81798a549776817a0d0a967b95b60d0a")
            << QStringList{"【概要】"} << qsizetype(4) << qsizetype(4) << qsizetype(14);
        QTest::newRow("UTF-8 byte-order mark is not a character")
            << QByteArray("\xEF\xBB\xBF【表題】\r\n【本文】\r\n") << QStringList{"【本文】"}
            << qsizetype(6) << qsizetype(4) << qsizetype(12);

        QByteArray longFile(70000, 'x');
        longFile.append("\r\n【末尾】\r\n");
        QTest::newRow("text far beyond 32767 characters, heading near its end")
            << longFile << QStringList{"【末尾】"} << qsizetype(70002) << qsizetype(4)
            << qsizetype(70008);

        // The opening bracket lies below 32767, the closing one above it.
        QByteArray straddling("前【");
        straddling.append(QByteArray(40000, 'y'));
        straddling.append("】");
        QTest::newRow("heading whose closing bracket lies beyond 32767")
            << straddling << QStringList{QStringLiteral("【") + QString(40000, u'y') + u'】'}
            << qsizetype(1) << qsizetype(40002) << qsizetype(40005);
    }
    void scan()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(qsizetype, selectionStart);
        QFETCH(qsizetype, selectionLength);
        QFETCH(qsizetype, textSize);

        const QString text = HelpTextFromFile(file);
        QCOMPARE(text.size(), textSize);
        QVERIFY(text.isEmpty() || text.endsWith(QLatin1String("\r\n")));
        const HeadingScan scan = ScanHeadings(text);
        QCOMPARE(scan.entries, entries);
        QCOMPARE(scan.selectionStart, selectionStart);
        QCOMPARE(scan.selectionLength, selectionLength);
    }
};

QTEST_APPLESS_MAIN(TestHeadingScan)
#include "tst_headingscan.moc"
