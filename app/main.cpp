#include "appforms.h"
#include "endofsession.h"
#include "fontcheck.h"
#include "frmshitsudo.h"
#include "platform.h"
#include "programpath.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help file lies beside the program as it was started; an upgrade that replaces the
    // program's file while it runs must not move it.
    ExecutablePath();
    if (!PreparePlatform())
        return 1;
    QApplication app(argc, argv);
    ReportMissingJapaneseFont();
    QCoreApplication::setOrganizationName(QStringLiteral("Wetra"));
    QCoreApplication::setApplicationName(QStringLiteral("Wetra"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(WETRA_APP_ID));
    // The program ends only through its exit sequence; a dialog's frame close only hides it.
    QApplication::setQuitOnLastWindowClosed(false);
    AppForms forms;
    // Signals, the session's end and the display's loss save the positions too.
    const EndOfSession session(forms);
    forms.mainWindow().Form_Load();
    return app.exec();
}
