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
    return Ensure(hygrometer_, *this, icon_);
}

frmteisuu &AppForms::constantsDialog()
{
    return Ensure(constants_, *this, icon_);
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
    ShowModeless(dialog(which));
}

void AppForms::hideDialog(Dialog which)
{
    dialog(which).hide();
}

void AppForms::setVersionText(const QString &text)
{
    versionDialog().setVersionText(text);
}

void AppForms::loadCalculationSettings()
{
    // Made in this order, as start-up has always made them.
    frmshitsudo &main = mainWindow();
    frmteisuu &constants = constantsDialog();
    LoadCalculationSettings(module1(), main, constants, hygrometerDialog());
}

void AppForms::helpCommand()
{
    // The help window is made only once there is a help text to show in it.
    const std::optional<QString> helpText = ReadHelpFile();
    if (!helpText)
        return;
    frmhelp &window = helpWindow();
    window.showHelpText(*helpText);
    ShowModeless(window);
}

void AppForms::confirmConstants(const QString &pressure, const QString &constant)
{
    ConfirmConstants(module1(), mainWindow(), pressure, constant);
}

void AppForms::confirmHygrometerType(bool aspirated)
{
    frmshitsudo &main = mainWindow();
    ConfirmHygrometerType(module1(), main, constantsDialog(), aspirated);
}

void AppForms::endProcess()
{
    endProcess_();
}

void AppForms::EndProcessAtOnce()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
