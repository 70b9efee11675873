/*
 * Checks how the three lines of the settings file are read from bytes and written back, and which
 * texts count as true. ReadSettingsFile() takes a whole file, while SettingsFileReader is fed
 * pieces through take() and asked for lines() at the end; lines() holds the two to the same
 * result. Both yield three texts and, in cut, a flag for each line that was longer than is kept.
 * bytesOfASave() passes what SettingsFileBytes() writes to the reader again, so the choice of
 * encoding on writing has to fit the one on reading.
 */
#include "settingsfile.h"
#include "testbytes.h"

#include <QTest>
#include <algorithm>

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

        // Built from the constant, so that the rows at the limit and just beyond follow it if it
        // changes.
        const QString x4096(MaxSettingsLineCharacters, u'x');
        // With no bytes at all the first line keeps its starting value 9999. In the next row a
        // single line end is enough to make it an empty text.
        QTest::newRow("no bytes keeps the starting values") << QByteArray() << "9999"
                                                            << ""
                                                            << "";
        QTest::newRow("one empty line") << Bytes("\r\n") << ""
                                        << ""
                                        << "";
        // A line ends at CR or CR LF. An LF without a CR before it is an ordinary character, here
        // the first of the second line.
        QTest::newRow("a lone LF at the start of a line stays")
            << Bytes("1013\r\n\n0.0008\r\nTrue") << "1013"
            << "\n0.0008"
            << "True";
        QTest::newRow("CR LF after a lone CR is one line end") << Bytes("a\r\r\nb\r\n") << "a"
                                                               << ""
                                                               << "b";
        QTest::newRow("a line of exactly the longest length is whole")
            << QByteArray(MaxSettingsLineCharacters, 'x') + "\r\n2\r\n3" << x4096 << "2"
            << "3";
        QTest::newRow("a longer line is cut, the next lines still read")
            << QByteArray(100000, 'x') + "\r\n2\r\n3" << x4096 << "2"
            << "3";
        // 4095 characters of "a" and then 3-byte characters: the line keeps the first of them.
        QTest::newRow("a long line is cut in characters, not bytes")
            << QByteArray(MaxSettingsLineCharacters - 1, 'a') + QByteArray("気圧").repeated(2000) +
                   "\r\n気\r\n"
            << QString(MaxSettingsLineCharacters - 1, u'a') + QStringLiteral("気")
            << QStringLiteral("気") << "";
        // The line has 400000 characters in 1.2 million bytes. Stopping at a byte count could
        // leave part of a character at the end, and text that is no longer valid UTF-8 could be
        // taken for CP932.
        QTest::newRow("a megabyte line of UTF-8 is cut and stays UTF-8")
            << QByteArray("気圧").repeated(200000) + "\r\n気\r\n"
            << QStringLiteral("気圧").repeated(MaxSettingsLineCharacters / 2)
            << QStringLiteral("気") << "";
        // The emoji needs two UTF-16 units and only one is free, so it is left out whole and the
        // line ends one unit below the limit.
        QTest::newRow("the cut does not split a surrogate pair")
            << QByteArray(MaxSettingsLineCharacters - 1, 'a') + "\xF0\x9F\x98\x80\r\n"
            << QString(MaxSettingsLineCharacters - 1, u'a') << ""
            << "";
        // Editors write UTF-8 Japanese that often is valid CP932 too; it reads as UTF-8.
        QTest::newRow("UTF-8 Japanese that is valid CP932 as well")
            << QByteArray("あい\r\n0.0008\r\nTrue\r\n") << QStringLiteral("あい") << "0.0008"
            << "True";
        QTest::newRow("UTF-8 Japanese after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF気圧\r\n0.0008\r\nTrue\r\n") << QStringLiteral("気圧")
            << "0.0008"
            << "True";
        QTest::newRow("CP932 Japanese")
            << QByteArray("\x8b\x43\x88\xb3\r\n1\r\nTrue\r\n") << QStringLiteral("気圧") << "1"
            << "True";
        // The bytes of the fourth line are not valid UTF-8. The encoding is settled by the three
        // lines that are used, so the first still reads as UTF-8.
        QTest::newRow("what follows the third line does not change the encoding")
            << QByteArray("気圧\r\n2\r\n3\r\n\xff\xfe\r\n") << QStringLiteral("気圧") << "2"
            << "3";
        // 0x81 opens a two-byte character in CP932. The line ends at the CR all the same, the 0x81
        // without a partner becomes U+FFFD, and the second line stays in its place.
        QTest::newRow("a CP932 lead byte before the line end does not swallow it")
            << Bytes("1013\x81\r\n0.0008\r\nTrue\r\n") << QStringLiteral("1013\uFFFD") << "0.0008"
            << "True";
        // The NUL bytes vanish from the text, but one stands between CR and LF and parts them. The
        // CR therefore ends the line alone, and the LF is left as the content of the second line.
        QTest::newRow("UTF-16 reads as its ASCII characters") << Bytes("1\0"
                                                                       "0\0"
                                                                       "1\0"
                                                                       "3\0\r\0\n\0")
                                                              << "1013"
                                                              << "\n"
                                                              << "";
    }
    // Whole, and as a file is read: in pieces that may end between a CR and its LF, or inside
    // a character.
    void lines()
    {
        QFETCH(QByteArray, bytes);
        const SettingsFileLines read = ReadSettingsFile(bytes);
        QTEST(read.first, "first");
        QTEST(read.second, "second");
        QTEST(read.third, "third");
        // Pieces of 1 byte split each CR LF and each multi-byte character; 2, 3 and 5 move the
        // borders along, and 65536 takes the shorter rows in one piece.
        for (const qsizetype size : {1, 2, 3, 5, 65536}) {
            SettingsFileReader reader;
            // The last piece is only as long as what remains. When take() returns false the
            // feeding stops, and lines() must still match the reading of the whole. For the row
            // without bytes take() is not called at all.
            for (qsizetype at = 0;
                 at < bytes.size() &&
                 reader.take(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
                 at += size) {
            }
            const SettingsFileLines pieces = reader.lines();
            QCOMPARE(pieces.first, read.first);
            QCOMPARE(pieces.second, read.second);
            QCOMPARE(pieces.third, read.third);
            // These rows have no column for the flags, so here they are only compared between the
            // two ways of reading; cutLines() checks their values.
            QCOMPARE(pieces.cut, read.cut);
        }
    }

    void cutLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<bool>>("cut");
        const QByteArray longest(MaxSettingsLineCharacters, '1');
        QTest::newRow("lines of the longest length are whole")
            << longest + "\r\n" + longest + "\r\n" + longest << QList<bool>{false, false, false};
        // The flag belongs to its own line: the second is one character over the limit, while the
        // lines around it are whole.
        QTest::newRow("one character more is cut")
            << "1\r\n" + longest + "2\r\n3" << QList<bool>{false, true, false};
        // A line of 1048576 digits that no line end closes is flagged as well.
        QTest::newRow("a cut in bytes, long before the line's end")
            << "1\r\n2\r\n" + QByteArray(1 << 20, '3') << QList<bool>{false, false, true};
        // A megabyte of NUL bytes and "1" count as a line of one character, so the length is
        // measured after the NUL bytes are dropped.
        QTest::newRow("NUL bytes do not count, as they are dropped")
            << QByteArray(1 << 20, '\0') + "1\r\n2" << QList<bool>{false, false, false};
        // Each 気 takes 3 bytes in UTF-8, so the line has three times the limit in bytes but
        // exactly the limit in characters.
        QTest::newRow("characters, not bytes, count")
            << QByteArray("気").repeated(MaxSettingsLineCharacters) + "\r\n\r\n"
            << QList<bool>{false, false, false};
    }
    // Which lines are longer than is kept, so that their cut text is never taken for the value.
    void cutLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<bool>, cut);
        const SettingsFileLines read = ReadSettingsFile(bytes);
        // The flags are copied into a QList, the type of the column, so that QCOMPARE can compare
        // them.
        QCOMPARE(QList<bool>(read.cut.begin(), read.cut.end()), cut);
    }

    void bytesOfASave_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QByteArray>("bytes");
        // The third line gets its CR LF too. Plain ASCII is the same in CP932 and UTF-8 and is
        // written without a byte-order mark.
        QTest::newRow("default file") << "1007"
                                      << "0.000662"
                                      << "True" << QByteArray("1007\r\n0.000662\r\nTrue\r\n");
        // The reader knows the lines by their order alone, so an empty one still needs its line
        // end; otherwise False would move up to the first place.
        QTest::newRow("empty lines are written") << ""
                                                 << ""
                                                 << "False" << QByteArray("\r\n\r\nFalse\r\n");
        QTest::newRow("Japanese in CP932")
            << QStringLiteral("気圧") << "1"
            << "True" << QByteArray("\x8b\x43\x88\xb3\r\n1\r\nTrue\r\n");
        // CP932 writes these as C3 BD, and as E3 81 B1: valid UTF-8 ("ý", "ぱ") as they stand.
        QTest::newRow("half-width katakana that CP932 writes as UTF-8")
            << QStringLiteral("1013ﾃｽ") << "0.0008"
            << "True"
            << QByteArray("\xEF\xBB\xBF"
                          "1013ﾃｽ\r\n0.0008\r\nTrue\r\n");
        QTest::newRow("half-width katakana after a kanji")
            << QStringLiteral("縺ｱ") << "1"
            << "True" << QByteArray("\xEF\xBB\xBF縺ｱ\r\n1\r\nTrue\r\n");
        // The third byte, C4, opens a two-byte character in UTF-8, and the CR after it cannot
        // complete one. The bytes are thus not valid UTF-8, will be read as CP932, and need no
        // mark.
        QTest::newRow("half-width katakana that stay CP932")
            << QStringLiteral("ﾃｽﾄ") << "1"
            << "True" << QByteArray("\xC3\xBD\xC4\r\n1\r\nTrue\r\n");
        // UTF-8 could hold the euro sign, yet it is replaced here as well, so the text that is
        // kept does not depend on the encoding chosen.
        QTest::newRow("what CP932 lacks is a question mark in UTF-8 too")
            << QStringLiteral("ﾃｽ\u20AC") << "1"
            << "True" << QByteArray("\xEF\xBB\xBFﾃｽ?\r\n1\r\nTrue\r\n");
        // The emoji is two units in the QString but gives one question mark, so with the euro sign
        // there are two.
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
        // And the next start reads the same three lines.
        const SettingsFileLines again = ReadSettingsFile(SettingsFileBytes(first, second, third));
        // The row's text is copied before the replacements are made in it. Only first holds
        // characters that CP932 lacks, so the other two lines must come back unchanged.
        QCOMPARE(again.first, QString(first)
                                  .replace(QStringLiteral("\u20AC"), "?")
                                  .replace(QStringLiteral("\U0001F600"), "?"));
        QCOMPARE(again.second, second);
        QCOMPARE(again.third, third);
    }

    void truth_data()
    {
        // The column aspirated holds whether the text is expected to read as true. That takes the
        // word True in any case or a number other than zero, with blanks around it allowed.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("aspirated");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("blanks around True") << " True " << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0.5") << "0.5" << true;
        // An exponent is part of a number, so 1e3 reads as 1000 and is true.
        QTest::newRow("1e3") << "1e3" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0.0") << "0.0" << false;
        // Negative zero equals zero and so is false, though -1 is true.
        QTest::newRow("-0") << "-0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("another word") << "yes" << false;
        // The whole text has to match: a word or number with something behind it is false, as is
        // 1,000, whose comma is not taken as a group separator.
        QTest::newRow("True with more") << "Truely" << false;
        QTest::newRow("number with more") << "1abc" << false;
        QTest::newRow("grouped number") << "1,000" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("nan") << "nan" << false;
        // Ignoring case does not go as far as treating full-width letters as their ASCII forms.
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
