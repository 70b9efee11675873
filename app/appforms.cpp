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
#include <cstdio>
#include <cstdlib>

namespace {

template <typename Window> Window &Ensure(std::unique_ptr<Window> &window, Forms &forms)
{
    if (!window)
        window = std::make_unique<Window>(forms);
    return *window;
}

} // namespace

AppForms::AppForms(std::function<void()> endProcess) : endProcess_(std::move(endProcess)) {}

AppForms::~AppForms() = default;

frmshitsudo &AppForms::mainWindow()
{
    return Ensure(main_, *this);
}

frmshitsudo2 &AppForms::compactWindow()
{
    return Ensure(compact_, *this);
}

frmshitsudokei &AppForms::hygrometerDialog()
{
    return Ensure(hygrometer_, *this);
}

frmteisuu &AppForms::constantsDialog()
{
    return Ensure(constants_, *this);
}

frmver &AppForms::versionDialog()
{
    return Ensure(version_, *this);
}

frmhelp &AppForms::helpWindow()
{
    return Ensure(help_, *this);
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
