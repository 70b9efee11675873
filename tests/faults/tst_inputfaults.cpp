#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "guitest.h"
#include "readingrows.h"
#include "resulttext.h"
#include "runningforms.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// Hostile texts in the temperature inputs, as a paste or a broken input method can leave them:
// the program never ends, the timer keeps ticking, and the normal result comes back as soon as
// the input is valid again.
class TestInputFaults : public QObject
{
    Q_OBJECT

public:
    TestInputFaults(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    RunningForms run_;

    enum Field
    {
        Dry,
        Wet
    };

    // Both windows name their inputs alike.
    static QLineEdit *input(QWidget &window, Field field)
    {
        return Find<QLineEdit>(window, field == Dry ? "txtkankyu" : "txtshittukyu");
    }

private Q_SLOTS:
    void init() { run_.start(); }
    void cleanup() { run_.stop(); }

    void hostileInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Field>("field");
        // The plain text that the hostile one must read as; a null text: a computation fault.
        QTest::addColumn<QString>("readsAs");

        const QString fault;
        QTest::newRow("empty") << "" << Dry << "";
        QTest::newRow("blanks") << "   " << Wet << "0";
        QTest::newRow("ideographic spaces") << "\u3000\u3000" << Dry << "0";
        QTest::newRow("absolute zero of the formula") << "-273.16" << Dry << fault;
        QTest::newRow("below absolute zero") << "-300" << Wet << fault;
        QTest::newRow("square beyond the double range") << "1e308" << Dry << fault;
        QTest::newRow("number beyond the double range") << "1e999" << Wet << fault;
        QTest::newRow("ten thousand digits") << QString(10000, u'9') << Dry << fault;
        QTest::newRow("ten thousand zeros, then a one")
            << QStringLiteral("0.") + QString(10000, u'0') + u'1' << Wet << "0";
        QTest::newRow("huge exponent") << "1e99999999999999999999999" << Dry << fault;
        QTest::newRow("control characters") << "\x01\x02\x1b[2J25" << Dry << "0";
        QTest::newRow("control character after the number") << "25\x07" << Dry << "25";
        QTest::newRow("NUL inside") << QString::fromUtf16(u"2\u00005", 3) << Wet << "2";
        QTest::newRow("right-to-left mark before") << "\u200f25" << Dry << "0";
        QTest::newRow("right-to-left override after") << "25\u202e" << Dry << "25";
        QTest::newRow("lone high surrogate") << QString::fromUtf16(u"\xd800"
                                                                   u"25",
                                                                   3)
                                             << Wet << "0";
        QTest::newRow("lone low surrogate after the number")
            << QString::fromUtf16(u"20\xdc00", 3) << Wet << "20";
        QTest::newRow("surrogate pair") << QStringLiteral("2\U0001F321") << Dry << "2";
        QTest::newRow("full-width digits") << "２５" << Dry << "25";
    }

    // The hostile text goes into the main window and its plain reading into the compact window,
    // both with the same other temperature: both results agree, or the fault notice shows.
    void hostileInput()
    {
        QFETCH(QString, text);
        QFETCH(Field, field);
        QFETCH(QString, readsAs);
        const Field hostile = field;
        const Field other = hostile == Dry ? Wet : Dry;
        frmshitsudo &main = run_.main();
        frmshitsudo2 &compact = run_.compact();
        input(main, other)->setText(QStringLiteral("20"));
        input(compact, other)->setText(QStringLiteral("20"));
        input(main, hostile)->setText(text);
        input(compact, hostile)->setText(readsAs.isNull() ? QStringLiteral("25") : readsAs);

        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(run_.nextTick());
        QCOMPARE(run_.ended(), 0);
        QVERIFY(Find<QTimer>(main, "Timer1")->isActive());
        if (readsAs.isNull())
            QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), FaultNotice());
        else
            QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(),
                     Find<QLabel>(compact, "lblshitsudo")->text());

        input(main, Dry)->setText(QStringLiteral("25"));
        input(main, Wet)->setText(QStringLiteral("20"));
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(run_.ended(), 0);
    }

    void longPasteIsKeptWhole_data()
    {
        QTest::addColumn<bool>("inMain");
        QTest::addColumn<Field>("field");
        QTest::newRow("main window, dry bulb") << true << Dry;
        QTest::newRow("main window, wet bulb") << true << Wet;
        QTest::newRow("compact window, dry bulb") << false << Dry;
        QTest::newRow("compact window, wet bulb") << false << Wet;
    }

    // A paste longer than the toolkit's default limit of 32,767 characters is kept whole: the
    // reading at its end still counts.
    void longPasteIsKeptWhole()
    {
        QFETCH(bool, inMain);
        QFETCH(Field, field);
        QWidget &window = inMain ? static_cast<QWidget &>(run_.main()) : run_.compact();
        const QString dry = QStringLiteral("25");
        const QString wet = QStringLiteral("20");
        const QString pasted = QString(40000, u' ') + (field == Dry ? dry : wet);
        input(window, field == Dry ? Wet : Dry)->setText(field == Dry ? wet : dry);
        QLineEdit *box = input(window, field);
        QApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(box->text().size(), pasted.size());
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(window, "lblshitsudo")->text(), QStringLiteral("63.3"));
    }

    // A paste of 10 MB is cut to the length an input takes, so that the toolkit does not lay out
    // megabytes at every repaint; the reading at its start still counts.
    void hugePasteIsCut()
    {
        frmshitsudo &main = run_.main();
        input(main, Wet)->setText(QStringLiteral("20"));
        QLineEdit *box = input(main, Dry);
        QApplication::clipboard()->setText(QStringLiteral("25") + QString(10'000'000, u' '));
        box->paste();
        QCOMPARE(box->text().size(), qsizetype(MaxReadingCharacters));
        QVERIFY(box->text().startsWith(QStringLiteral("25 ")));
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), QStringLiteral("63.3"));
    }

    // The confirmed pressure and constant feed both windows; hostile texts there fault or read
    // as numbers just the same, and the default settings bring back the normal result.
    void hostileSettingLabels_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("result");
        QTest::newRow("product beyond the double range") << "1e300"
                                                         << "1e300" << FaultNotice();
        QTest::newRow("pressure beyond the double range") << "1e999"
                                                          << "0.000662" << FaultNotice();
        QTest::newRow("constant not a number")
            << "1007" << QString::fromUtf16(u"\u200f\xd800", 2) << "73.8";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "73.8";
    }
    void hostileSettingLabels()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        QFETCH(QString, result);
        frmshitsudo &main = run_.main();
        frmshitsudo2 &compact = run_.compact();
        Find<QLineEdit>(main, "txtkankyu")->setText(QStringLiteral("25"));
        Find<QLineEdit>(main, "txtshittukyu")->setText(QStringLiteral("20"));
        Find<QLineEdit>(compact, "txtkankyu")->setText(QStringLiteral("25"));
        Find<QLineEdit>(compact, "txtshittukyu")->setText(QStringLiteral("20"));
        run_.forms().confirmConstants(pressure, constant);
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), result);
        QCOMPARE(Find<QLabel>(compact, "lblshitsudo")->text(), result);

        run_.forms().confirmConstants(QStringLiteral("1007"), QStringLiteral("0.000662"));
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(Find<QLabel>(compact, "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(run_.ended(), 0);
        QVERIFY(Find<QTimer>(main, "Timer1")->isActive());
    }
};

WETRA_GUITEST_MAIN(TestInputFaults)
#include "tst_inputfaults.moc"
