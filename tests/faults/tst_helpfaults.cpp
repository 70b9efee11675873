#include "controls.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "guitest.h"
#include "headinglist.h"
#include "helpfile.h"
#include "helptext.h"
#include "helptextbox.h"
#include "runningforms.h"
#include "testbytes.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

// Help files that are damaged or odd: the help command reads them without a message, lists
// the headings that survive, and the program keeps running and ticking. (A missing or
// unreadable help file, a directory, FIFO, socket or device in its place, or one over the read
// bound, which bring the message box, are the help command's own test.)
class TestHelpFaults : public QObject
{
    Q_OBJECT

public:
    TestHelpFaults(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    RunningForms run_;

    // The heading list's entries as the search uses them, whole.
    QStringList entries()
    {
        auto *list = qobject_cast<HeadingList *>(
            Find<QComboBox>(run_.forms().helpWindow(), "cmbhelp")->model());
        QStringList whole;
        for (int i = 0; i < list->rowCount(); ++i)
            whole << list->wholeEntry(i).toString();
        return whole;
    }

    void verifyStillRunning()
    {
        QVERIFY(run_.nextTick());
        QCOMPARE(run_.ended(), 0);
        QVERIFY(Find<QTimer>(run_.main(), "Timer1")->isActive());
    }

    // A help text of megabytes: a heading at the start of every 64 KiB block, far beyond the
    // 32,767 characters at which the old 16-bit positions ended.
    static QByteArray Megabytes(int blocks, QStringList &headings)
    {
        const QByteArray filler = QByteArray("本文の一行です。").repeated(16) + "\r\n";
        QByteArray bytes = "目次\r\n";
        for (int i = 0; i < blocks; ++i) {
            const QString heading = QStringLiteral("【第%1節】").arg(i + 1);
            headings << heading;
            bytes += heading.toUtf8() + "\r\n";
            while (bytes.size() < (i + 1) * 65536)
                bytes += filler;
        }
        return bytes;
    }

private Q_SLOTS:
    void init() { run_.start(); }
    void cleanup()
    {
        run_.stop();
        HelpFile::Remove();
    }

    void damagedHelpFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("textContains");

        // Shift-JIS brackets around ASCII, with bytes that no Shift-JIS text can hold between
        // them: a lone lead byte, 0x80, 0xA0 and 0xFF.
        QTest::newRow("invalid bytes") << QByteArray("x\r\n\x81\x79"
                                                     "ab\x81\x7a\r\n\xff\x80\xa0\x81\r\n\x81\x79"
                                                     "cd\x81\x7a\r\n")
                                       << QStringList{"【ab】", "【cd】"} << "【cd】";
        QTest::newRow("NUL bytes")
            << Bytes("x\r\n【ab】\0\0\0【cd】\0\r\n") << QStringList{"【ab】", "【cd】"}
            << QString::fromUtf16(u"】\u0000\u0000\u0000【", 5);
        QTest::newRow("NUL inside a heading")
            << Bytes("x\r\n【a\0b】\r\n") << QStringList{QString::fromUtf16(u"【a\u0000b】", 5)}
            << "b】";
        QTest::newRow("lone carriage returns and line feeds")
            << QByteArray("x\r【a\nb】\n\r\r【c】") << QStringList{"【a\nb】", "【c】"}
            << "\r\n\r\n【c】\r\n";
        QTest::newRow("only opening brackets")
            << QByteArray("x【【【") << QStringList{"", "", ""} << "x【【【\r\n";
        QStringList headings;
        const QByteArray bytes = Megabytes(64, headings);
        QTest::newRow("four megabytes") << bytes << headings << "【第64節】";
    }
    void damagedHelpFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, headings);
        QFETCH(QString, textContains);
        HelpFile::Write(bytes);

        Find<QAction>(run_.main(), "mnuhelp")->trigger();
        frmhelp &help = run_.forms().helpWindow();
        QVERIFY(help.isVisible());
        QCOMPARE(entries(), headings);
        QCOMPARE(Find<QComboBox>(help, "cmbhelp")->currentText(), ListedHeading(headings.value(0)));
        QVERIFY(Find<HelpTextBox>(help, "txthelp")->helpText().contains(textContains));
        QVERIFY(Find<HelpTextBox>(help, "txthelp")->helpText().endsWith(QLatin1String("\r\n")));
        verifyStillRunning();
    }

    // Help files that once took the window's memory or froze it: nested opening brackets,
    // whose entries overlap, and lines of 1 MB. The list holds every entry whole, shows the
    // long ones cut, and the box shows the whole text with the last heading selected.
    void stressingHelpFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QTest::addColumn<qsizetype>("firstLength");
        QTest::addColumn<QString>("last");

        for (const int count : {30000, 100000}) {
            QTest::addRow("%d nested opening brackets", count)
                << "前" + QByteArray("【").repeated(count) + "】\r\n"
                << count << qsizetype(count + 1) << "【】";
        }
        QTest::newRow("a line of 1 MB without a break")
            << "目次\r\n【概要】" + QByteArray(1000000, 'x') + "【末尾】\r\n"
            << 2 << qsizetype(4) << "【末尾】";
        QTest::newRow("a line of 1 MB of Japanese text")
            << "目次\r\n【概要】" + QByteArray("本文の一行です。").repeated(41667) + "【末尾】" << 2
            << qsizetype(4) << "【末尾】";
    }
    void stressingHelpFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        QFETCH(qsizetype, firstLength);
        QFETCH(QString, last);
        HelpFile::Write(bytes);

        Find<QAction>(run_.main(), "mnuhelp")->trigger();
        frmhelp &help = run_.forms().helpWindow();
        auto *combo = Find<QComboBox>(help, "cmbhelp");
        auto *list = qobject_cast<HeadingList *>(combo->model());
        auto *box = Find<HelpTextBox>(help, "txthelp");
        QVERIFY(help.isVisible());
        QCOMPARE(list->rowCount(), entries);
        QCOMPARE(list->wholeEntry(0).size(), firstLength);
        QCOMPARE(combo->currentText(), ListedHeading(list->wholeEntry(0)));
        QCOMPARE(list->wholeEntry(entries - 1), last);
        QCOMPARE(box->helpText(), HelpTextFromFile(bytes));
        QCOMPARE(box->selectedText(), last);
        verifyStillRunning();
    }

    // A damaged file between two good ones: each call shows what its own file holds.
    void goodFileAfterADamagedOne()
    {
        HelpFile::Write(Bytes("x\r\n\xff\xfe\0\x81\r\n"));
        Find<QAction>(run_.main(), "mnuhelp")->trigger();
        HelpFile::Write("x\r\n【概要】\r\n");
        Find<QAction>(run_.main(), "mnuhelp")->trigger();
        QCOMPARE(entries(), QStringList{"【概要】"});
        QCOMPARE(Find<HelpTextBox>(run_.forms().helpWindow(), "txthelp")->helpText(),
                 QStringLiteral("x\r\n【概要】\r\n"));
        verifyStillRunning();
    }
};

WETRA_GUITEST_MAIN(TestHelpFaults)
#include "tst_helpfaults.moc"
