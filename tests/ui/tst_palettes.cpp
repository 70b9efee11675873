#include "appforms.h"
#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmteisuu.h"
#include "frmver.h"
#include "guitest.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

namespace {

enum class Window
{
    Main,
    Compact,
    Constants,
    Version,
};

// A dark desktop palette, as a dark theme gives one: light text on dark grounds, everywhere.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor ground(45, 45, 48);
    const QColor field(30, 30, 30);
    const QColor text(235, 235, 235);
    for (const auto &[role, colour] : {std::pair{QPalette::Window, ground},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, field},
                                       {QPalette::AlternateBase, ground},
                                       {QPalette::Text, text},
                                       {QPalette::Button, ground},
                                       {QPalette::ButtonText, text},
                                       {QPalette::BrightText, QColor(Qt::white)},
                                       {QPalette::ToolTipBase, ground},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::PlaceholderText, QColor(150, 150, 150)},
                                       {QPalette::Highlight, QColor(42, 130, 218)},
                                       {QPalette::HighlightedText, QColor(Qt::white)},
                                       {QPalette::Light, QColor(70, 70, 70)},
                                       {QPalette::Midlight, QColor(60, 60, 60)},
                                       {QPalette::Mid, QColor(40, 40, 40)},
                                       {QPalette::Dark, QColor(20, 20, 20)},
                                       {QPalette::Shadow, QColor(Qt::black)}})
        dark.setColor(role, colour);
    return dark;
}

QWidget &WindowOf(AppForms &forms, Window window)
{
    switch (window) {
    case Window::Main:
        return forms.mainWindow();
    case Window::Compact:
        return forms.compactWindow();
    case Window::Constants:
        return forms.constantsDialog();
    case Window::Version:
        break;
    }
    return forms.versionDialog();
}

// Where a control draws in the desktop's own colours, in the window's coordinates. Of a check
// box that is its indicator only; its label stands on the window's ground.
QRect OwnColoursArea(QWidget &window, QWidget &control)
{
    QRect area = control.rect();
    if (auto *box = qobject_cast<QCheckBox *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        area = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    }
    return QRect(control.mapTo(&window, area.topLeft()), area.size()).adjusted(-1, -1, 1, 1);
}

} // namespace

Q_DECLARE_METATYPE(Window)

// Every window whose layout gives a ground colour reads the same under a dark desktop palette as
// under a light one: its texts on that ground are in the layout's colours (black where it names
// none), the menu titles included, not in the palette's light text colour, which on a pale ground
// cannot be read. Only the controls that the layout leaves in the desktop's colours (inputs,
// buttons, the result, a check box's indicator) follow the palette.
class TestPalettes : public QObject
{
    Q_OBJECT

public:
    TestPalettes(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    const QPalette light_ = QApplication::style()->standardPalette();

    // The window's pixels as it is made and shown under the palette; the controls in the
    // desktop's colours are painted over with one colour, and the first of them is kept apart.
    static QImage Picture(Window which, const QPalette &palette, const QStringList &ownColours,
                          QImage *firstOwn)
    {
        QApplication::setPalette(palette);
        AppForms forms([] {});
        QWidget &window = WindowOf(forms, which);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        for (const QString &name : ownColours) {
            QWidget *control = Find<QWidget>(window, qPrintable(name));
            const QRect area = OwnColoursArea(window, *control);
            if (firstOwn && firstOwn->isNull())
                *firstOwn = image.copy(area);
            painter.fillRect(area, Qt::magenta);
        }
        window.hide();
        return image;
    }

    static int DifferingPixels(const QImage &a, const QImage &b)
    {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        }
        return differing;
    }

private Q_SLOTS:
    void cleanup() { QApplication::setPalette(light_); }

    void readsTheSameUnderADarkPalette_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("ownColours");
        QTest::newRow("main window")
            << Window::Main
            << QStringList{"txtkankyu", "txtshittukyu", "lblshitsudo", "Command3", "Command2"};
        QTest::newRow("compact window")
            << Window::Compact
            << QStringList{"txtkankyu", "txtshittukyu", "lblshitsudo", "cmdreset",
                           "cmdend",    "cmdreturn",    "chkzenmen"};
        QTest::newRow("constants dialog")
            << Window::Constants
            << QStringList{"txthoseikiatsu", "txtkanshitsuteisuu", "Command1", "cmdteisuuCAN"};
        QTest::newRow("version dialog") << Window::Version << QStringList{"cmdok"};
    }

    void readsTheSameUnderADarkPalette()
    {
        QFETCH(Window, window);
        QFETCH(QStringList, ownColours);
        QImage lightOwn;
        QImage darkOwn;
        const QImage lit = Picture(window, light_, ownColours, &lightOwn);
        const QImage dark = Picture(window, DarkPalette(), ownColours, &darkOwn);
        QVERIFY(!lit.isNull() && !dark.isNull());
        // The dark palette reached the window: its controls in the desktop's colours changed.
        QVERIFY(lightOwn != darkOwn);
        QCOMPARE(dark.size(), lit.size());
        const int differing = DifferingPixels(lit, dark);
        if (differing) {
            const QString stem = QDir::temp().filePath(
                QStringLiteral("wetra-palette-%1-%2.png").arg(QTest::currentDataTag()));
            lit.save(stem.arg(QStringLiteral("light")));
            dark.save(stem.arg(QStringLiteral("dark")));
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ; pictures in %2")
                                                .arg(differing)
                                                .arg(QDir::tempPath())));
    }
};

WETRA_GUITEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
