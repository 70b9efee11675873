/*
 * Checks reading, writing and changing INI bytes, partly against QSettings as the reference. In
 * texts() a string goes both ways: QSettings writes it and IniDocument reads it, then IniDocument
 * writes it and the bytes must equal those of QSettings, which finally reads them back. reading()
 * covers forms that other writers or a user may leave in a file, and saving() compares whole
 * documents, so that a change outside the lines of the set keys shows as well. Only texts()
 * touches the disk.
 */
#include "inidocument.h"
#include "testbytes.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The INI bytes of the window preferences: what Qt's settings library wrote reads back as the
// same text, what the program writes the library reads back alike, and a save changes only the
// lines of the keys it sets.
class TestIniDocument : public QObject
{
    Q_OBJECT

private:
    // One directory for all rows, removed with the test object. The rows share the one file in it,
    // so texts() has to delete it before it begins.
    QTemporaryDir dir_;

    QString iniPath() const { return dir_.filePath(QStringLiteral("t.conf")); }

    // A file that cannot be opened gives no bytes, just as an empty one does; the comparison that
    // follows has to tell.
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QVERIFY and QCOMPARE leave only the function they stand in, with a plain return, so this has
    // to be void. After a failure here the test counts as failed, yet the caller carries on.
    static void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a position") << "1005";
        QTest::newRow("empty") << "";
        // To QSettings an unquoted comma separates the items of a list, so such a text has to be
        // written in quotes.
        QTest::newRow("a decimal comma") << "3000,5";
        QTest::newRow("semicolon and equals") << "a;b=c";
        QTest::newRow("blanks at both ends") << "  1005 ";
        QTest::newRow("quotes and backslashes") << "say \"\\\" now";
        QTest::newRow("control characters") << "tab\there\nnew\rline\x01\x1f";
        // The NUL is added as a QChar because a C string would end at it. In the file it becomes
        // an escape of digits, and the "1a" behind it must not be read as more of that escape.
        QTest::newRow("NUL before a hex digit") << QString(QChar(u'\0')) + "1a";
        // The library marks typed values with a leading @, as in the @Variant rows of
        // reading_data(); a text that merely looks like one must come back as text.
        QTest::newRow("a leading @") << "@String(x)";
        QTest::newRow("Japanese") << "湿度計算 ﾃｽﾄ";
        QTest::newRow("outside the BMP") << QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("a list-looking text") << "a, b ,c";
    }
    // Both ways against the library itself: its bytes read as the text, and the bytes written
    // here are the ones it writes, so either program can read the other's store.
    void texts()
    {
        QFETCH(QString, text);
        QFile::remove(iniPath());
        {
            // The inner block matters: QSettings writes its changes out at the latest when it is
            // destroyed, so the file is complete before FileBytes() reads it.
            QSettings settings(iniPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Option/Key"), text);
        }
        const QByteArray written = FileBytes(iniPath());
        const IniDocument read = IniDocument::FromBytes(written);
        // The comparison is between optionals, so for the empty text the key must be present with
        // an empty value; a missing key would not do.
        QCOMPARE(read.value("Option", "Key"), std::optional<QString>(text));

        IniDocument mine;
        mine.setValue("Option", "Key", text);
        QByteArray expected = written;
#ifdef _WIN32
        // The library ends its lines in CR LF on Windows; a new document's end in LF everywhere
        // (the program keeps no INI file there: its store is the registry).
        expected.replace("\r\n", "\n");
#endif
        QCOMPARE(mine.toBytes(), expected);
        WriteFile(iniPath(), mine.toBytes());
        QSettings settings(iniPath(), QSettings::IniFormat);
        // This also shows that commas were quoted: a value such as "a, b ,c" read as a list of
        // several items would give an empty string from toString().
        QCOMPARE(settings.value(QStringLiteral("Option/Key")).toString(), text);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An empty optional means that [Option] has no such key, which differs from the empty text
        // that "Top=" gives.
        QTest::addColumn<std::optional<QString>>("top");
        using Text = std::optional<QString>;
        QTest::newRow("plain") << Bytes("[Option]\nTop=1005\n") << Text("1005");
        QTest::newRow("no line end at the end") << Bytes("[Option]\nTop=1005") << Text("1005");
        QTest::newRow("CR LF lines and a BOM")
            << Bytes("\xEF\xBB\xBF[Option]\r\nTop=1005\r\n") << Text("1005");
        QTest::newRow("unquoted decimal comma is the text, not a list")
            << Bytes("[Option]\nTop=3000,5\n") << Text("3000,5");
        QTest::newRow("quoted decimal comma")
            << Bytes("[Option]\nTop=\"3000,5\"\n") << Text("3000,5");
        QTest::newRow("blanks around key and value, a comment")
            << Bytes("[Option]\n  Top =  1005  ; moved by hand\n") << Text("1005");
        // A backslash before the line end joins the next line on: 10 and 05 give 1005.
        QTest::newRow("a continued line") << Bytes("[Option]\nTop=10\\\n05\n") << Text("1005");
        // The two [Option] parts count as one section, in which 3 comes after 1; the 2 belongs to
        // [Other].
        QTest::newRow("the last of two lines counts")
            << Bytes("[Option]\nTop=1\n[Other]\nTop=2\n[Option]\nTop=3\n") << Text("3");
        QTest::newRow("another section only") << Bytes("[General]\nTop=1005\n") << Text();
        QTest::newRow("before any section") << Bytes("Top=1005\n[Option]\n") << Text();
        QTest::newRow("under a header never closed") << Bytes("[Option\nTop=1005\n") << Text();
        QTest::newRow("commented out") << Bytes("[Option]\n;Top=1005\n#Top=1\n") << Text();
        // Hex digits are taken as far as they go, so \x3100 is the one character U+3100. Then \60
        // is octal for "0" and \x35 is "5".
        QTest::newRow("hex and octal escapes")
            << Bytes("[Option]\nTop=\\x3100\\60\\x35\n") << Text(QStringLiteral("\u310005"));
        QTest::newRow("empty value") << Bytes("[Option]\nTop=\n") << Text("");
        // Qt 6 streams a boolean variant as its type (1), a null flag and the value: what
        // QDataStream writes for QVariant(true) and QVariant(false).
        QTest::newRow("a boolean variant with the null flag, true")
            << Bytes("[Option]\nTop=@Variant(\\0\\0\\0\\x1\\0\\x1)\n") << Text("True");
        QTest::newRow("a boolean variant with the null flag, false")
            << Bytes("[Option]\nTop=@Variant(\\0\\0\\0\\x1\\0\\0)\n") << Text("False");
        QTest::newRow("invalid UTF-8 reads as replacement characters")
            << Bytes("[Option]\nTop=\xff\n") << Text(QStringLiteral("\ufffd"));
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, top);
        QCOMPARE(IniDocument::FromBytes(bytes).value("Option", "Top"), top);
    }

    void saving_data()
    {
        // saving() sets Top to 1005 and then Left to 435 in every row. Where both are new they
        // appear in that order; where they exist they keep their places, as Left before Top in the
        // second row.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a new document") << QByteArray() << Bytes("[Option]\nTop=1005\nLeft=435\n");
        QTest::newRow("values replaced where they stand, others kept")
            << Bytes("; mine\n[Option]\nLeft=1\nZenmen=True\nTop=2\n\n[Other]\nx=\"1,2\"\n")
            << Bytes("; mine\n[Option]\nLeft=435\nZenmen=True\nTop=1005\n\n[Other]\nx=\"1,2\"\n");
        // The new key goes behind the last line with content, ahead of the blank line that sets
        // off the next section.
        QTest::newRow("a key added at the end of its section")
            << Bytes("[Option]\nTop=1\n\n[Other]\nx=1\n")
            << Bytes("[Option]\nTop=1005\nLeft=435\n\n[Other]\nx=1\n");
        // The last line had no line end. It gets one first, and a blank line then parts the
        // sections.
        QTest::newRow("a section added after the others")
            << Bytes("[General]\nx=1") << Bytes("[General]\nx=1\n\n[Option]\nTop=1005\nLeft=435\n");
        // Since reading takes the last Top, a change to the first would have no effect; Top=1
        // stays as it is.
        QTest::newRow("only the line that counts changes")
            << Bytes("[Option]\nTop=1\nTop=2\nLeft=9\n")
            << Bytes("[Option]\nTop=1\nTop=1005\nLeft=435\n");
        // The backslash would continue its line with whatever comes next. An empty line takes up
        // that continuation, and Left=435 begins a line of its own.
        QTest::newRow("a last line ending in a backslash does not swallow a new one")
            << Bytes("[Option]\nTop=1\nx=a\\") << Bytes("[Option]\nTop=1005\nx=a\\\n\nLeft=435\n");
        // A single LF after the lone CR would join it into one CR LF, and [Option] would become
        // part of the value of x. With CR CR LF there is an empty line in between.
        QTest::newRow("a lone-CR last line ending in a backslash does not swallow a new section")
            << Bytes("[Other]\rx=a\\\r")
            << Bytes("[Other]\rx=a\\\r\r\n[Option]\nTop=1005\nLeft=435\n");
        // These bytes would be lost if the whole document were decoded and encoded again; lines
        // that are not set have to pass through as bytes.
        QTest::newRow("bytes that are not UTF-8 elsewhere are kept")
            << Bytes("[\x90\xdd]\n\x92\xe8=\xff\n[Option]\nTop=1\nLeft=2\n")
            << Bytes("[\x90\xdd]\n\x92\xe8=\xff\n[Option]\nTop=1005\nLeft=435\n");
    }
    void saving()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        IniDocument document = IniDocument::FromBytes(before);
        document.setValue("Option", "Top", QStringLiteral("1005"));
        document.setValue("Option", "Left", QStringLiteral("435"));
        QCOMPARE(document.toBytes(), after);
    }
};

// Creates a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"
