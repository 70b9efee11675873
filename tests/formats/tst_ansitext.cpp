/*
 * Checks decoding and encoding separately through Qt Test's data tables, where each _data slot
 * feeds its rows to the slot of the same name, then chains the two. CP932 bytes are written as
 * hex, so the encoding of this source cannot change them.
 */
#include "ansitext.h"

#include <QTest>

// Reading the program's text files: UTF-8 where the bytes allow it, else the Windows code page
// CP932, whose ASCII half, control bytes included, is plain ASCII.
class TestAnsiText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeTextFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("【概要】\r\n") << QStringLiteral("【概要】\r\n");
        // 81 can only continue a UTF-8 character, never start one, so these bytes fall to CP932.
        QTest::newRow("CP932") << QByteArray::fromHex("8179905694c5817a0d0a")
                               << QStringLiteral("【新版】\r\n");
        QTest::newRow("CP932 with the control bytes SUB, FS and DEL")
            << QByteArray::fromHex("8179") + "\x1a\x1c\x7f" + QByteArray::fromHex("817a")
            << QStringLiteral("【\x1a\x1c\x7f】");
        // The 7b in 96 7b is ASCII "{" by itself; it must be consumed as a second half before 7f
        // is read alone.
        QTest::newRow("control bytes between double-byte characters")
            << QByteArray::fromHex("967b7f95b6") << QStringLiteral("本\x7f文");
        QTest::newRow("half-width katakana") << QByteArray::fromHex("b1b2b3") << "ｱｲｳ";
    }
    void decodeTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeTextFile(bytes), text);
    }

    void encodeAnsi_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII and Japanese")
            << "1013ｍｂ本" << QByteArray::fromHex("31303133828d8282967b");
        QTest::newRow("a character CP932 lacks") << "€" << QByteArray("?");
        QTest::newRow("Japanese after a character CP932 lacks")
            << "本€文" << QByteArray::fromHex("967b3f95b6");
        // The unpaired d800 becomes one 3f and must not swallow the character after it, which
        // stays 96 7b.
        QTest::newRow("lone surrogate, then Japanese")
            << QString::fromUtf16(u"\xd800本", 2) << QByteArray::fromHex("3f967b");
        QTest::newRow("control characters as they stand")
            << "\x1a\x1c\x7f" << QByteArray("\x1a\x1c\x7f");
    }
    void encodeAnsi()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeAnsi(text), bytes);
    }

    // What a save writes, a later start reads back as it was, controls included.
    void encodedTextReadsBack()
    {
        // Only characters CP932 has can return: "€" would come back as "?".
        const QString text = QStringLiteral("本文\x1a\x1c\x7f【定数】ｱ");
        QCOMPARE(DecodeTextFile(EncodeAnsi(text)), text);
    }
};

QTEST_APPLESS_MAIN(TestAnsiText)
#include "tst_ansitext.moc"
