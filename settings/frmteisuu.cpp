#include "frmteisuu.h"

#include "forms.h"

frmteisuu::frmteisuu(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmteisuu"));
}
