#include "appforms.h"

#include "frmhelp.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "frmver.h"
#include "helpcommand.h"
#include "settingsshown.h"
#include "stacking.h"
#include "windowpreferences.h"

#include <QCoreApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace {

// The icon is set before the window is first shown, so the window manager never sees it bare.
template <typename Window>
Window &Ensure(std::unique_ptr<Window> &window, Forms &forms, const QIcon &icon)
{
    if (!window) {
        // The help window needs nothing of the owner.
        if constexpr (std::is_constructible_v<Window, Forms &>)
            window = std::make_unique<Window>(forms);
        else
            window = std::make_unique<Window>();
        if (!icon.isNull())
            window->setWindowIcon(icon);
    }
    return *window;
}

// The sizes a window manager draws; a desktop that wants a larger one finds it in the icon
// theme through the menu entry. A 256-pixel window icon would cost every window a quarter of a
// megabyte on the X server and a PNG decode at start-up.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

AppForms::AppForms(std::function<void()> endProcess)
    : endProcess_(std::move(endProcess)), icon_(ApplicationIcon())
{
}

AppForms::~AppForms() = default;

const CalculationSettings &AppForms::calculationSettings() const
{
    return settings_.settings();
}

frmshitsudo &AppForms::mainWindow()
{
    return Ensure(main_, *this, icon_);
}

frmshitsudo2 &AppForms::compactWindow()
{
    // The compact window has no icon of its own.
    return Ensure(compact_, *this, QIcon());
}

// A dialog is made the first time it is shown or asked for, and then shows the settings the
// keeper holds; from then on each change reaches it as it happens. The hygrometer dialog's two
// options stay cleared until start-up has loaded a type.
frmshitsudokei &AppForms::hygrometerDialog()
{
    const bool made = !hygrometer_;
    frmshitsudokei &dialog = Ensure(hygrometer_, *this, icon_);
    if (made && settingsLoaded_)
        dialog.showType(calculationSettings().aspirated);
    return dialog;
}

frmteisuu &AppForms::constantsDialog()
{
    const bool made = !constants_;
    frmteisuu &dialog = Ensure(constants_, *this, icon_);
    if (made)
        dialog.showSettings(calculationSettings().pressure, calculationSettings().constant);
    return dialog;
}

frmver &AppForms::versionDialog()
{
    return Ensure(version_, *this, icon_);
}

frmhelp &AppForms::helpWindow()
{
    return Ensure(help_, *this, icon_);
}

QWidget &AppForms::dialog(Dialog dialog)
{
    switch (dialog) {
    case Dialog::Hygrometer:
        return hygrometerDialog();
    case Dialog::Constants:
        return constantsDialog();
    case Dialog::Version:
        break;
    }
    return versionDialog();
}

void AppForms::showDialog(Dialog which)
{
    // Only the main window's menus open the dialogs.
    QWidget &shown = dialog(which);
    SetOpener(shown, mainWindow());
    ShowModeless(shown);
}

void AppForms::hideDialog(Dialog which)
{
    dialog(which).hide();
}

void AppForms::setAlwaysOnTopMode(bool on)
{
    module1_.zenmen = FlagText(on);
}

void AppForms::startUp()
{
    module1_ = LoadWindowPreferences(*this);
    const bool onTop = IsOn(module1_.zenmen);
    frmshitsudo &main = mainWindow();
    if (!IsOn(module1_.syukusyo)) {
        main.setAlwaysOnTop(onTop);
    } else {
        // The main window is not shown only to be hidden again: a window manager would flash
        // its frame on the screen. It takes the mode over when it is shown.
        main.setAlwaysOnTopWhenShown(onTop);
        GiveCompactWindowItsFirstPlace(*this);
        frmshitsudo2 &compact = compactWindow();
        ShowModeless(compact);
        compact.setAlwaysOnTop(onTop);
        compactInUse_ = true;
    }
    loadCalculationSettings();
    main.reading().emptyInputs();
    seeWindowPlaces();
}

void AppForms::tick()
{
    // The settings come from their one source, read as numbers where they changed; the labels
    // only show them.
    const SettingFigures &figures = settings_.figures();
    mainWindow().reading().recalculate(figures);
    compactWindow().reading().recalculate(figures);
}

void AppForms::loadCalculationSettings()
{
    settings_.load();
    settingsLoaded_ = true;
    showCalculationSettings();
    const CalculationSettings &settings = calculationSettings();
    if (constants_)
        constants_->showSettings(settings.pressure, settings.constant);
    if (hygrometer_)
        hygrometer_->showType(settings.aspirated);
}

void AppForms::showCalculationSettings()
{
    const CalculationSettings &settings = calculationSettings();
    mainWindow().showCalculationSettings(settings.pressure, settings.constant,
                                         HygrometerTypeLabel(settings.aspirated));
}

void AppForms::saveCalculationSettings()
{
    const FileSaveResult result = settings_.save();
    if (!result)
        ReportFailedSettingsSave(result, &mainWindow());
}

void AppForms::helpCommand()
{
    // The help window is made only once there is a help text to show in it.
    const std::optional<QString> helpText = ReadHelpFile(&mainWindow());
    if (!helpText)
        return;
    frmhelp &window = helpWindow();
    window.showHelpText(*helpText);
    SetOpener(window, mainWindow());
    ShowModeless(window);
}

void AppForms::confirmConstants(const QString &pressure, const QString &constant)
{
    settings_.setConstants(pressure, constant);
    showCalculationSettings();
    saveCalculationSettings();
}

void AppForms::confirmHygrometerType(bool aspirated)
{
    settings_.setHygrometerType(aspirated);
    showCalculationSettings();
    saveCalculationSettings();
    if (constants_)
        constants_->showConstant(calculationSettings().constant);
}

void AppForms::showMainWindow()
{
    ShowModeless(mainWindow());
}

void AppForms::switchToCompact()
{
    GiveCompactWindowItsFirstPlace(*this);
    frmshitsudo2 &compact = compactWindow();
    compact.setAlwaysOnTop(IsOn(module1_.zenmen));
    mainWindow().hide();
    ShowModeless(compact);
    compactInUse_ = true;
}

void AppForms::switchToMain()
{
    frmshitsudo &main = mainWindow();
    main.setAlwaysOnTop(IsOn(module1_.zenmen));
    ShowModeless(main);
    compactWindow().hide();
    compactInUse_ = false;
}

void AppForms::exitSequence(const QString &compactMode)
{
    module1_.syukusyo = compactMode;
    // A failed save ends with status 1, so that a script or session manager can tell.
    endProcess(SaveWindowPreferences(*this) ? 0 : 1);
}

void AppForms::endOfRun()
{
    exitSequence(FlagText(compactInUse_));
}

bool AppForms::saveForEndOfSession()
{
    module1_.syukusyo = FlagText(compactInUse_);
    return SaveWindowPreferences(*this);
}

void AppForms::seeWindowPlaces()
{
    // Never makes a window: a move may come while one is being made.
    if (main_)
        lastSeen_ = PlacesToSave(*main_, compact_.get());
}

bool AppForms::saveLastSeen()
{
    if (!lastSeen_)
        return false;
    module1_.syukusyo = FlagText(compactInUse_);
    return SaveWindowPreferences(*lastSeen_, module1_);
}

void AppForms::endProcess(int status)
{
    exitStatus_ = status;
    if (!endProcess_)
        EndProcessAtOnce(status);
    endProcess_();
}

void AppForms::EndProcessAtOnce(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
