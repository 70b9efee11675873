#include "frmshitsudokei.h"

#include "forms.h"

frmshitsudokei::frmshitsudokei(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmshitsudokei"));
}
