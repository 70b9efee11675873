#include "dialogbuttons.h"

#include "twips.h"

#include <QDialog>

ControlSpec OkButtonRow(const char *name, const TwipsBox &box)
{
    // In a dialog every button also takes Enter while it has the focus.
    return {.name = name,
            .kind = ControlKind::Button,
            .text = u"ＯＫ",
            .box = box,
            .font = {u"System", 13.5},
            .tooltip = u"設定を保存",
            .defaultButton = true,
            .enterWhenFocused = true};
}

ControlSpec CancelButtonRow(const char *name, const TwipsBox &box)
{
    return {.name = name,
            .kind = ControlKind::Button,
            .text = u"ｷｬﾝｾﾙ",
            .box = box,
            .enterWhenFocused = true};
}

void SetDialogFrame(QDialog &dialog, const TwipsBox &frame)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    const QSize size = TwipsSize(frame.width, frame.height);
    dialog.setGeometry(QRect(TwipsPoint(frame.left, frame.top), size));
    dialog.setFixedSize(size);
}
