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

void AppForms::showDialog(Dialog dialog)
{
    switch (dialog) {
    case Dialog::Hygrometer:
        ShowModeless(hygrometerDialog());
        break;
    case Dialog::Constants:
        ShowModeless(constantsDialog());
        break;
    case Dialog::Version:
        ShowModeless(versionDialog());
        break;
    }
}

void AppForms::setVersionText(const QString &text)
{
    versionDialog().setVersionText(text);
}

void AppForms::loadCalculationSettings()
{
    LoadCalculationSettings(*this);
}

void AppForms::helpCommand()
{
    HelpCommand(*this);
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
