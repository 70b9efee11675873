#include "appforms.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "frmver.h"
#include "guitest.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <memory>

// One window of the owner, made on first use.
using WindowOf = QWidget &(*)(AppForms &);
template <auto Accessor> QWidget &Window(AppForms &forms)
{
    return (forms.*Accessor)();
}
Q_DECLARE_METATYPE(WindowOf)

// The application icon: every window the owner makes carries it, in its window sizes, except the
// compact window, which has none of its own. And start-up makes only what goes on screen.
class TestAppForms : public QObject
{
    Q_OBJECT

public:
    TestAppForms(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    std::unique_ptr<AppForms> forms_;

private Q_SLOTS:
    void init()
    {
        forms_ = std::make_unique<AppForms>([] {});
    }
    void cleanup() { forms_.reset(); }

    void windowIcon_data()
    {
        QTest::addColumn<WindowOf>("window");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("main window") << &Window<&AppForms::mainWindow> << true;
        QTest::newRow("hygrometer dialog") << &Window<&AppForms::hygrometerDialog> << true;
        QTest::newRow("constants dialog") << &Window<&AppForms::constantsDialog> << true;
        QTest::newRow("version dialog") << &Window<&AppForms::versionDialog> << true;
        QTest::newRow("help window") << &Window<&AppForms::helpWindow> << true;
        QTest::newRow("compact window has none") << &Window<&AppForms::compactWindow> << false;
    }
    void windowIcon()
    {
        QFETCH(WindowOf, window);
        QFETCH(bool, hasIcon);
        const QIcon icon = window(*forms_).windowIcon();
        if (!hasIcon) {
            // Nothing application-wide may fill in for the icon it lacks.
            QVERIFY(icon.isNull());
            return;
        }
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
        for (const QSize &size : icon.availableSizes()) {
            // Loaded from the compiled-in resource: a file missing there gives an empty pixmap.
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
        }
    }

    // The settings dialogs and the version dialog are made the first time they are shown or
    // asked for, and only then take what start-up kept for them.
    void startUpMakesNoDialog()
    {
        forms_->mainWindow().Form_Load();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const bool dialog = qobject_cast<frmver *>(window) ||
                                qobject_cast<frmteisuu *>(window) ||
                                qobject_cast<frmshitsudokei *>(window);
            QVERIFY2(!dialog, qPrintable(window->objectName()));
        }
    }
};

WETRA_GUITEST_MAIN(TestAppForms)
#include "tst_appforms.moc"
