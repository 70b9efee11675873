#include "appforms.h"

#include "calculationsettings.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "frmver.h"
#include "helpcommand.h"
#include "windowing.h"

#include <QCoreApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The icon is set before the window is first shown, so the window manager never sees it bare.
template <typename Window>
Window &Ensure(std::unique_ptr<Window> &window, Forms &forms, const QIcon &icon)
{
    if (!window) {
        window = std::make_unique<Window>(forms);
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

frmshitsudo &AppForms::mainWindow()
{
    return Ensure(main_, *this, icon_);
}

frmshitsudo2 &AppForms::compactWindow()
{
    // The compact window has no icon of its own.
    return Ensure(compact_, *this, QIcon());
}

frmshitsudokei &AppForms::hygrometerDialog()
{
    const bool made = !hygrometer_;
    frmshitsudokei &dialog = Ensure(hygrometer_, *this, icon_);
    if (made && kept_.aspirated)
        dialog.showType(*std::exchange(kept_.aspirated, std::nullopt));
    return dialog;
}

frmteisuu &AppForms::constantsDialog()
{
    const bool made = !constants_;
    frmteisuu &dialog = Ensure(constants_, *this, icon_);
    if (made) {
        if (kept_.pressure)
            dialog.showSettings(*kept_.pressure, kept_.constant.value_or(QString()));
        else if (kept_.constant)
            dialog.showConstant(*kept_.constant);
        kept_.pressure.reset();
        kept_.constant.reset();
    }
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

void AppForms::loadCalculationSettings()
{
    LoadCalculationSettings(module1(), mainWindow());
    const Module1 &module = module1();
    showConstantsSettings(module.hoseikiatsu, module.kanshitsuteisuu);
    showHygrometerType(IsOn(module.shitsudokei));
}

void AppForms::showConstantsSettings(const QString &pressure, const QString &constant)
{
    if (constants_) {
        constants_->showSettings(pressure, constant);
    } else {
        kept_.pressure = pressure;
        kept_.constant = constant;
    }
}

void AppForms::showConstant(const QString &constant)
{
    if (constants_)
        constants_->showConstant(constant);
    else
        kept_.constant = constant;
}

void AppForms::showHygrometerType(bool aspirated)
{
    if (hygrometer_)
        hygrometer_->showType(aspirated);
    else
        kept_.aspirated = aspirated;
}

void AppForms::helpCommand()
{
    // The help window is made only once there is a help text to show in it.
    const std::optional<QString> helpText = ReadHelpFile();
    if (!helpText)
        return;
    frmhelp &window = helpWindow();
    window.showHelpText(*helpText);
    SetOpener(window, mainWindow());
    ShowModeless(window);
}

void AppForms::confirmConstants(const QString &pressure, const QString &constant)
{
    ConfirmConstants(module1(), mainWindow(), pressure, constant);
}

void AppForms::confirmHygrometerType(bool aspirated)
{
    ConfirmHygrometerType(module1(), mainWindow(), aspirated);
    showConstant(module1().kanshitsuteisuu);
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
