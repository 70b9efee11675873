#include "dialogbuttons.h"

#include "layoutfont.h"

#include <QDialog>
#include <QPushButton>

QPushButton *MakeOkButton(QDialog *dialog, const char *name, const QRect &geometry)
{
    auto *button = new QPushButton(QStringLiteral("ＯＫ"), dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(LayoutFont(QStringLiteral("System"), 13.5));
    button->setToolTip(QStringLiteral("設定を保存"));
    button->setDefault(true);
    return button;
}

QPushButton *MakeCancelButton(QDialog *dialog, const char *name, const QRect &geometry)
{
    auto *button = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}
