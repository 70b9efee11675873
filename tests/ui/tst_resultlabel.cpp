#include "formbuilder.h"
#include "guitest.h"
#include "layoutfont.h"
#include "numbertext.h"
#include "readingrows.h"
#include "resulttext.h"

#include <QImage>
#include <QLabel>

// A result label lays out its text without OpenType shaping, which is most of what repainting a
// changed result costs. That must not move a pixel: every text a result shows is drawn as a
// shaped label draws it, in the font of each window.
class TestResultLabel : public QObject
{
    Q_OBJECT

public:
    TestResultLabel(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    // What the result label shows: every tenth from -100 to 200, exponent forms, the fault
    // notice, nothing.
    static QStringList ResultTexts()
    {
        QStringList texts;
        for (int tenths = -1000; tenths <= 2000; ++tenths)
            texts << TextFromNumber(tenths / 10.0);
        texts << QStringLiteral("1E+20") << QStringLiteral("-1.5E+300")
              << QStringLiteral("1.79769313486232E+308") << QStringLiteral("1E-07") << FaultNotice()
              << QString();
        return texts;
    }

    static QImage Drawn(QLabel &label, const QString &text)
    {
        label.setText(text);
        return label.grab().toImage();
    }

private Q_SLOTS:
    void drawsAsShapedText_data()
    {
        QTest::addColumn<QString>("windowFace");
        QTest::addColumn<qreal>("windowPoints");
        QTest::addColumn<int>("boxHeight");
        QTest::addColumn<QString>("labelFace");
        QTest::addColumn<qreal>("labelPoints");
        // The main window's label takes the window's font; the compact window's has its own.
        QTest::newRow("main window") << QStringLiteral("System") << 13.5 << 390 << QString() << 0.0;
        QTest::newRow("compact window")
            << QStringLiteral("System") << 13.5 << 270 << QStringLiteral("ＭＳ Ｐゴシック") << 9.75;
    }

    void drawsAsShapedText()
    {
        QFETCH(QString, windowFace);
        QFETCH(qreal, windowPoints);
        QFETCH(int, boxHeight);
        QFETCH(QString, labelFace);
        QFETCH(qreal, labelPoints);

        QWidget window;
        window.setFont(LayoutFont(windowFace, windowPoints));
        const std::u16string face = labelFace.toStdU16String();
        const TableFont font{labelFace.isEmpty() ? nullptr : face.c_str(), labelPoints};
        const ControlRow row = ResultLabelRow({0, 0, 735, boxHeight}, font);
        BuildControls(window, {&row, 1});
        auto *unshaped = window.findChild<QLabel *>(QStringLiteral("lblshitsudo"));
        QVERIFY(unshaped);
        QCOMPARE(unshaped->font().styleStrategy() & QFont::PreferNoShaping, QFont::PreferNoShaping);

        // The same label with the toolkit's ordinary text layout.
        QWidget reference;
        reference.setFont(window.font());
        BuildControls(reference, {&row, 1});
        auto *shaped = reference.findChild<QLabel *>(QStringLiteral("lblshitsudo"));
        QFont shapedFont = shaped->font();
        shapedFont.setStyleStrategy(QFont::PreferDefault);
        shaped->setFont(shapedFont);

        for (const QString &text : ResultTexts()) {
            if (Drawn(*unshaped, text) != Drawn(*shaped, text))
                QFAIL(qPrintable(QStringLiteral("\"%1\" is drawn differently").arg(text)));
        }
    }
};

WETRA_GUITEST_MAIN(TestResultLabel)
#include "tst_resultlabel.moc"
