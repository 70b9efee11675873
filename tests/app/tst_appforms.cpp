#include "appforms.h"
#include "controls.h"
#include "endofsession.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "frmver.h"
#include "guitest.h"
#include "helpfile.h"
#include "preferencesstore.h"
#include "runningforms.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWindow>
#include <csignal>
#include <memory>
#include <span>

// An end of the run that no exit command makes.
enum class OutsideEnd
{
    Terminate,
    HangUp,
    SessionEnds,
    SessionKeepsData,
};

// One window of the owner, made on first use.
using WindowOf = QWidget &(*)(AppForms &);
template <auto Accessor> QWidget &Window(AppForms &forms)
{
    return (forms.*Accessor)();
}
Q_DECLARE_METATYPE(WindowOf)

// A window's control table.
using TableOf = std::span<const ControlRow> (*)();
Q_DECLARE_METATYPE(TableOf)

namespace {

// The role a screen reader announces a control of a table by.
QAccessible::Role ControlRole(const ControlRow &row)
{
    switch (row.kind) {
    case ControlKind::Label:
        return QAccessible::StaticText;
    case ControlKind::TextBox:
        return QAccessible::EditableText;
    case ControlKind::Button:
        return QAccessible::Button;
    case ControlKind::CheckBox:
        return QAccessible::CheckBox;
    case ControlKind::Option:
        return QAccessible::RadioButton;
    case ControlKind::Line:
        break;
    case ControlKind::Custom:
        // The help window's heading list and its text.
        return qstrcmp(row.name, "cmbhelp") == 0 ? QAccessible::ComboBox
                                                 : QAccessible::EditableText;
    }
    return QAccessible::NoRole;
}

QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return iface;
}

} // namespace

// The application icon: every window the owner makes carries it, in its window sizes, except the
// compact window, which has none of its own. Start-up makes only what goes on screen. What a
// screen reader finds in every window, and which window the window manager keeps each dialog
// above.
class TestAppForms : public QObject
{
    Q_OBJECT

public:
    TestAppForms(GuiTestEnvironment &environment, ModalWatchdog &)
        : storeDir_(QDir(environment.path()).filePath(QStringLiteral("config/Wetra")))
    {
    }

private:
    std::unique_ptr<AppForms> forms_;
    const QString storeDir_;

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

    void accessibleRolesAndNames_data()
    {
        QTest::addColumn<WindowOf>("window");
        QTest::addColumn<TableOf>("table");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main window")
            << &Window<&AppForms::mainWindow> << &frmshitsudo::controlTable << QAccessible::Window;
        QTest::newRow("compact window")
            << &Window<&AppForms::compactWindow> << &frmshitsudo2::controlTable
            << QAccessible::Window;
        QTest::newRow("hygrometer dialog")
            << &Window<&AppForms::hygrometerDialog> << &frmshitsudokei::controlTable
            << QAccessible::Dialog;
        QTest::newRow("constants dialog")
            << &Window<&AppForms::constantsDialog> << &frmteisuu::controlTable
            << QAccessible::Dialog;
        QTest::newRow("version dialog")
            << &Window<&AppForms::versionDialog> << &frmver::controlTable << QAccessible::Dialog;
        QTest::newRow("help window")
            << &Window<&AppForms::helpWindow> << &frmhelp::controlTable << QAccessible::Window;
    }
    // Every window is a frame or a dialog named by its caption, never a bare "filler"; every
    // control has the role of its kind and a name, and keeps its tooltip as written. The lines
    // of the version dialog are drawing only, and the result label's name is the result itself.
    void accessibleRolesAndNames()
    {
        QFETCH(WindowOf, window);
        QFETCH(TableOf, table);
        QFETCH(QAccessible::Role, role);
        // Start-up gives the version dialog its text.
        forms_->mainWindow().Form_Load();
        QWidget &form = window(*forms_);
        QAccessibleInterface *iface = Accessible(&form);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), form.windowTitle());
        for (const ControlRow &row : table()) {
            if (row.kind == ControlKind::Line)
                continue;
            QWidget *control = form.findChild<QWidget *>(QLatin1String(row.name));
            QVERIFY2(control, row.name);
            QAccessibleInterface *controlInterface = Accessible(control);
            QCOMPARE(controlInterface->role(), ControlRole(row));
            if (qstrcmp(row.name, "lblshitsudo") != 0)
                QVERIFY2(!controlInterface->text(QAccessible::Name).isEmpty(), row.name);
            QCOMPARE(control->toolTip(), row.tooltip ? QString::fromUtf16(row.tooltip) : QString());
        }
    }

    void namedAfterTheirLabels_data()
    {
        QTest::addColumn<WindowOf>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("pressure") << &Window<&AppForms::constantsDialog> << "txthoseikiatsu"
                                  << "Label1" << QStringLiteral("補正気圧");
        QTest::newRow("constant") << &Window<&AppForms::constantsDialog> << "txtkanshitsuteisuu"
                                  << "Label2" << QStringLiteral("乾湿定数");
        QTest::newRow("heading list") << &Window<&AppForms::helpWindow> << "cmbhelp"
                                      << "Label1" << QStringLiteral("見たい項目");
        QTest::newRow("help text") << &Window<&AppForms::helpWindow> << "txthelp" << QString()
                                   << QStringLiteral("ヘルプの本文");
    }
    // The boxes a screen reader would otherwise read as a bare "text": their names, and the
    // caption beside them as their label.
    void namedAfterTheirLabels()
    {
        QFETCH(WindowOf, window);
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QWidget &form = window(*forms_);
        QWidget *box = form.findChild<QWidget *>(control);
        QVERIFY(box);
        // Of the heading list, the entry field takes the focus and is what is read.
        if (auto *combo = qobject_cast<QComboBox *>(box))
            box = combo->lineEdit();
        QCOMPARE(Accessible(box)->text(QAccessible::Name), name);
        if (label.isEmpty())
            return;
        QWidget *caption = form.findChild<QWidget *>(label);
        QVERIFY(caption);
        QAccessibleInterface *boxInterface = Accessible(form.findChild<QWidget *>(control));
        const auto labels = boxInterface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), caption);
    }

    void dialogsStayAboveTheirOpener_data()
    {
        QTest::addColumn<WindowOf>("window");
        QTest::addColumn<int>("dialog");
        QTest::newRow("hygrometer dialog")
            << &Window<&AppForms::hygrometerDialog> << int(Forms::Dialog::Hygrometer);
        QTest::newRow("constants dialog")
            << &Window<&AppForms::constantsDialog> << int(Forms::Dialog::Constants);
        QTest::newRow("version dialog")
            << &Window<&AppForms::versionDialog> << int(Forms::Dialog::Version);
        QTest::newRow("help window") << &Window<&AppForms::helpWindow> << -1;
    }
    // Opened from the main window's menu, a dialog is transient for the main window, so the
    // window manager keeps it above that window, but stays a window of its own: not a child
    // that would be hidden or closed with it.
    void dialogsStayAboveTheirOpener()
    {
        QFETCH(WindowOf, window);
        QFETCH(int, dialog);
        frmshitsudo &main = forms_->mainWindow();
        main.Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        if (dialog < 0) {
            HelpFile::Write("【概要】\r\n");
            Find<QAction>(main, "mnuhelp")->trigger();
            HelpFile::Remove();
        } else {
            forms_->showDialog(static_cast<Forms::Dialog>(dialog));
        }
        QWidget &shown = window(*forms_);
        QVERIFY(shown.isVisible());
        QVERIFY(shown.windowHandle());
        QCOMPARE(shown.windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(shown.isWindow());
        QCOMPARE(shown.parentWidget(), nullptr);

        // The main window goes as the compact window comes; the dialog stays on screen.
        Find<QAction>(main, "mnulittle")->trigger();
        QVERIFY(!main.isVisible());
        QVERIFY(shown.isVisible());
    }

    void endFromOutside_data()
    {
        QTest::addColumn<OutsideEnd>("end");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("storable");
        QTest::addColumn<int>("status"); // -1: the run goes on
#ifndef Q_OS_WIN
        // Windows has no such signals, and keeps the store in the registry.
        QTest::newRow("SIGTERM in the main window") << OutsideEnd::Terminate << false << true << 0;
        QTest::newRow("SIGHUP in the compact window") << OutsideEnd::HangUp << true << true << 0;
        QTest::newRow("SIGTERM, the store not writable")
            << OutsideEnd::Terminate << false << false << 1;
#endif
        QTest::newRow("the session ends: the toolkit is told to quit")
            << OutsideEnd::SessionEnds << true << true << 0;
        QTest::newRow("the session manager asks for the data: saved, the run goes on")
            << OutsideEnd::SessionKeepsData << false << true << -1;
    }
    // A logout's signal or the session's end saves the positions and the mode in use as the
    // exit command of that window does, and ends with the exit sequence's status: 1 when the
    // save failed.
    void endFromOutside()
    {
        QFETCH(OutsideEnd, end);
        QFETCH(bool, compact);
        QFETCH(bool, storable);
        QFETCH(int, status);
        // The registry on Windows: a row's saved compact mode must not start the next row.
        RunningForms::forget();
        QDir(storeDir_).removeRecursively();
        QFile::remove(storeDir_);
        if (!storable) {
            QVERIFY(QDir().mkpath(QFileInfo(storeDir_).path()));
            QFile file(storeDir_);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        RunningForms run;
        run.start();
        EndOfSession session(run.forms());
        QVERIFY(QTest::qWaitForWindowExposed(&run.main()));
        run.main().move(120, 80);
        if (compact)
            Find<QAction>(run.main(), "mnulittle")->trigger();
        switch (end) {
        case OutsideEnd::Terminate:
            std::raise(SIGTERM);
            break;
        case OutsideEnd::HangUp:
#ifdef SIGHUP
            std::raise(SIGHUP);
#endif
            break;
        case OutsideEnd::SessionEnds: {
            // What the session manager's "die" makes the toolkit send.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            break;
        }
        case OutsideEnd::SessionKeepsData:
            session.commitData();
            break;
        }
        if (status >= 0) {
            QTRY_COMPARE(run.ended(), 1);
            QCOMPARE(run.forms().exitStatus(), status);
        } else {
            QVERIFY(run.nextTick());
            QCOMPARE(run.ended(), 0);
        }
        const PreferencesStore store = PreferencesStore::Read();
        QCOMPARE(store.value("Top"), storable ? std::optional<QString>("1200") : std::nullopt);
        QCOMPARE(store.value("Left"), storable ? std::optional<QString>("1800") : std::nullopt);
        QCOMPARE(store.value("Syukusyo"),
                 storable ? std::optional<QString>(compact ? "True" : "False") : std::nullopt);
        QFile::remove(storeDir_);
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
