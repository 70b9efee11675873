#include "frmver.h"

#include "forms.h"

frmver::frmver(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmver"));
}
