#include "frmhelp.h"

#include "forms.h"

frmhelp::frmhelp(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmhelp"));
}
