/*
 * Compares the places, the selection and the shown strings of help file headings with the values
 * given in the rows. Qt Test runs a private slot once for each row that the slot with the same
 * name and _data adds, and QFETCH takes the columns by name. In scan() the bytes go through
 * HelpTextFromFile() first and the string it returns goes to ScanHeadings(); an entry is only a
 * start and a length, so it has to be read against that same string. The other tests begin with a
 * finished string.
 */
#include "headingscan.h"
#include "helptext.h"

#include <QTest>

// The QList<HeadingEntry> column of places_data() goes through Qt's metatype system, which learns
// of the element type here.
Q_DECLARE_METATYPE(HeadingEntry)

namespace QTest {
// Lets a failing QCOMPARE print an entry as, say, "4, 3". QTest frees the result with delete[],
// hence qstrdup, and the specialization has to stand before the first comparison that would
// instantiate the general template.
template <> char *toString(const HeadingEntry &entry)
{
    return qstrdup(QByteArray::number(entry.start) + ", " + QByteArray::number(entry.length));
}
} // namespace QTest

// The heading list and the selection that the scan leaves, for help files as they come from
// disk: decoded, split into lines and given CR LF after every line.
class TestHeadingScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starts and lengths count the UTF-16 units of the decoded text, with CR LF as two. The
    // expected selection is the last entry of a row; without an entry it is an insertion point of
    // length 0, at 1, or at 0 for the empty file.
    void scan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<qsizetype>("selectionStart");
        QTest::addColumn<qsizetype>("selectionLength");
        QTest::addColumn<qsizetype>("textSize");

        // The four lines before 【定数】 take 4 + 6 + 4 + 7 = 21 units with their line ends, which is
        // its start; its own 4 and the last CR LF make 27.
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
        // With the CR LF added at the end, the brackets stand at 4, 11 and 18. No closing bracket
        // follows the last two, so each of these has length 0, and the selection is the empty
        // place at 18.
        QTest::newRow("opening bracket without a closing one gives an empty entry")
            << QByteArray("前文\r\n【見出し】\r\n【閉じない\r\n【また")
            << QStringList{"【見出し】", "", ""} << qsizetype(18) << qsizetype(0) << qsizetype(23);
        QTest::newRow("an opening inside a heading starts an entry of its own")
            << QByteArray("本文【外【内】\r\n") << QStringList{"【外【内】", "【内】"}
            << qsizetype(4) << qsizetype(3) << qsizetype(9);
        // A heading ends at the first closing bracket after its opening, so of 】】 only the one at
        // 6 belongs to it: 4 to 6, length 3.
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
        // Only CR or CR LF ends a line here. The whole input is therefore one line of 8
        // characters, and the CR LF added behind its last LF makes 10.
        QTest::newRow("lone LF stays inside its line")
            << QByteArray("前\n【上\n下】\n") << QStringList{"【上\n下】"} << qsizetype(2)
            << qsizetype(5) << qsizetype(10);
        // The lines are "a", an empty one and the heading, so the heading starts at 1 + 2 + 2 = 5.
        QTest::newRow("a lone CR before CR LF is a line of its own")
            << QByteArray("a\r\r\n【b】") << QStringList{"【b】"} << qsizetype(5) << qsizetype(3)
            << qsizetype(10);
        // The CR ends the one line and opens no empty line after it: 4 characters and CR LF make
        // 6.
        QTest::newRow("a lone CR at the very end")
            << QByteArray("前【終】\r") << QStringList{"【終】"} << qsizetype(1) << qsizetype(3)
            << qsizetype(6);
        QTest::newRow("last line without a line end still gets CR LF")
            << QByteArray("前\r\n【終】") << QStringList{"【終】"} << qsizetype(3) << qsizetype(3)
            << qsizetype(8);
        QTest::newRow("Shift-JIS file")
            << QByteArray::fromHex("96da8e9f0d0a81798a549776817a0d0a967b95b60d0a")
            << QStringList{"【概要】"} << qsizetype(4) << qsizetype(4) << qsizetype(14);
        // Were the mark kept as a character, 【表題】 would start at 1 instead of 0 and turn into an
        // entry. The numbers are those of the same file without the mark.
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
        // Checked before the scan, so that a difference in decoding or line ends shows up as such
        // and not as shifted headings.
        QCOMPARE(text.size(), textSize);
        QVERIFY(text.isEmpty() || text.endsWith(QLatin1String("\r\n")));
        const HeadingScan scan = ScanHeadings(text);
        QStringList texts;
        for (const HeadingEntry &entry : scan.entries)
            texts << entry.in(text).toString();
        QCOMPARE(texts, entries);
        QCOMPARE(scan.selectionStart, selectionStart);
        QCOMPARE(scan.selectionLength, selectionLength);
    }

    // Entries are places in the text, so overlapping headings cost nothing extra: n nested
    // opening brackets before one closing bracket are n entries, not n * n / 2 characters.
    void places_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<HeadingEntry>>("entries");

        // Both headings end at the one closing bracket at 6, so start plus length is 7 for each: 2
        // + 5 and 4 + 3.
        QTest::newRow("an opening inside a heading")
            << QStringLiteral("本文【外【内】\r\n") << QList<HeadingEntry>{{2, 5}, {4, 3}};
        QTest::newRow("unclosed brackets are empty entries at their brackets")
            << QStringLiteral("前【】【a【b\r\n") << QList<HeadingEntry>{{1, 2}, {3, 0}, {5, 0}};
        // The opening brackets stand at 1 to count and the closing one at count + 1. For 30000 the
        // first entry is {1, 30001} and the last {30000, 2}; as copied strings, the entries for
        // 100000 would come to about five thousand million characters.
        for (const int count : {30000, 100000}) {
            const QString text = u'前' + QString(count, u'【') + QStringLiteral("】\r\n");
            QList<HeadingEntry> entries;
            for (int i = 0; i < count; ++i)
                entries.append({1 + i, count + 1 - i});
            QTest::addRow("%d nested brackets closed once", count) << text << entries;
        }
        // No bracket finds a closing one here. A fresh search from each to the end of the text
        // would pass some 450 million characters; the test compares the places and sets no time
        // limit of its own.
        QList<HeadingEntry> unclosed;
        for (int i = 0; i < 30000; ++i)
            unclosed.append({1 + i, 0});
        QTest::newRow("30000 nested brackets never closed")
            << u'前' + QString(30000, u'【') + QStringLiteral("\r\n") << unclosed;
    }
    void places()
    {
        // The text goes to the scan as the row gives it, with no line ends added, so the places
        // can be counted off in the literal.
        QFETCH(QString, text);
        QFETCH(QList<HeadingEntry>, entries);
        QCOMPARE(ScanHeadings(text).entries, entries);
    }

    // The list shows an entry on one line and a long one cut, within a length; the cut never
    // parts a character.
    void listed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("listed");

        // One bracket, ListedLength - 2 letters and the other bracket make exactly ListedLength.
        // In kept the closing bracket is missing, which makes it one shorter and leaves room for
        // the ellipsis.
        const QString atLength = u'【' + QString(ListedLength - 2, u'x') + u'】';
        const QString kept = u'【' + QString(ListedLength - 2, u'x');
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ordinary heading") << "【概要】"
                                          << "【概要】";
        QTest::newRow("a line end shows as a blank") << "【上\r\n下】"
                                                     << "【上 下】";
        // CR LF together gives one blank in the row above; here each of the four characters stands
        // alone and gives one of its own.
        QTest::newRow("lone CR, lone LF and separators show as blanks")
            << QStringLiteral("【a\rb\nc\u2028d\u2029e】") << "【a b c d e】";
        QTest::newRow("exactly the listed length") << atLength << atLength;
        // The ellipsis counts towards the length: ListedLength - 1 characters stay and … takes the
        // last place, where the closing bracket stood.
        QTest::newRow("one over the listed length")
            << atLength + u'y' << kept.first(ListedLength - 1) + u'…';
        QTest::newRow("much longer")
            << kept + QString(100000, u'z') + u'】' << kept.first(ListedLength - 1) + u'…';
        // A character outside the basic plane, its surrogate pair across the cut.
        const QString pair = QStringLiteral("\U00020B9F");
        // This has ListedLength - 2 units, so the pair fills the last two places within the
        // length. Keeping ListedLength - 1 units would leave half of the pair; it goes as a whole
        // and the result is one unit short of the length.
        const QString before = u'【' + QString(ListedLength - 3, u'x');
        QTest::newRow("surrogate pair across the cut")
            << before + pair + QStringLiteral("後】") << before + u'…';
    }
    void listed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, listed);
        QCOMPARE(ListedHeading(entry), listed);
        QVERIFY(ListedHeading(entry).size() <= ListedLength);
    }

    // Stretches in which a line cannot be broken, which the text box lays out differently.
    void unbreakable_data()
    {
        // The column holds tells whether some stretch reaches the 1000 characters that
        // unbreakable() passes as its limit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("ordinary lines")
            << QStringLiteral("本文の一行です。\r\n").repeated(500) << false;
        QTest::newRow("Japanese without a blank breaks between characters")
            << QStringLiteral("本文の一行です。").repeated(1000) << false;
        QTest::newRow("Latin words") << QStringLiteral("lorem ipsum ").repeated(1000) << false;
        // This row and the next fix the limit as inclusive: 999 is not enough, 1000 is.
        QTest::newRow("one word just short of the length") << QString(999, u'x') << false;
        QTest::newRow("one word of the length") << QString(1000, u'x') << true;
        QTest::newRow("a long word after ordinary text")
            << QStringLiteral("前文 ").repeated(100) + QString(5000, u'x') + QStringLiteral("\r\n")
            << true;
        // 400 times 3 characters make 1200 in one stretch, as a no-break space offers no place to
        // break. The row of Latin words is ten times as long, but its plain blanks part it.
        QTest::newRow("words joined by no-break spaces")
            << QStringLiteral("ab\u00a0").repeated(400) << true;
        QTest::newRow("opening brackets never break after themselves")
            << QString(1000, u'【') << true;
    }
    void unbreakable()
    {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(HoldsUnbreakableRun(text, 1000), holds);
    }
};

// Runs the tests without an application object. As the class with Q_OBJECT is defined in this
// source file, the moc output has to be included below it.
QTEST_APPLESS_MAIN(TestHeadingScan)
#include "tst_headingscan.moc"
