#include "frmver.h"

#include "formbuilder.h"
#include "forms.h"
#include "twips.h"
#include "wetra_version.h"
#include "windowrole.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QList<RoleColour> FrameGreen{{.role = QPalette::Window, .colour = QColor(0, 192, 0)}};

// The frame lies over the labels and under the button, as a form's lines lie among its labels
// and under its windowed controls: the heading, taller in a substitute font, does not hide the
// top edge.
const ControlRow Controls[] = {
    {.name = "Label1",
     .text = u"ﾊﾞｰｼﾞｮﾝ情報",
     .box = {840, 120},
     .font = {u"ＭＳ Ｐゴシック", 11.25},
     .colours = {{.role = QPalette::Window, .colour = QColor(192, 255, 192)}},
     .opaque = true,
     .fit = Fit::TextFromLeft},
    // The version text of the build; the label grows to fit it.
    {.name = "lblversion",
     .text = u"" WETRA_VERSION_COMMENT,
     .box = {360, 480, 90, 180},
     .font = {u"ＭＳ Ｐゴシック", 9, true},
     .colours = {{.role = QPalette::WindowText, .colour = QColor(0, 64, 0)}},
     .fit = Fit::TextFromLeft},
    {.name = "Line1",
     .kind = ControlKind::Line,
     .box = {240, 360, 2640, 0},
     .colours = FrameGreen,
     .opaque = true},
    {.name = "Line2",
     .kind = ControlKind::Line,
     .box = {240, 1200, 2640, 0},
     .colours = FrameGreen,
     .opaque = true},
    {.name = "Line3",
     .kind = ControlKind::Line,
     .box = {240, 360, 0, 840},
     .colours = FrameGreen,
     .opaque = true},
    {.name = "Line4",
     .kind = ControlKind::Line,
     .box = {2880, 360, 0, 840},
     .colours = FrameGreen,
     .opaque = true},
    // Outside a QDialog a push button presses on Enter only as the default button.
    {.name = "cmdok",
     .kind = ControlKind::Button,
     .text = u"OK",
     .box = {1080, 1200, 735, 300},
     .defaultButton = true},
};

} // namespace

std::span<const ControlRow> frmver::controlTable()
{
    return Controls;
}

frmver::frmver(Forms &forms) : QWidget(nullptr, Qt::Dialog), forms_(forms)
{
    SetWindowRole(*this, QAccessible::Dialog);
    setObjectName(QStringLiteral("frmver"));
    setWindowTitle(QStringLiteral("湿度計算"));
    PaintGround(*this, Qt::white, true);
    setFixedSize(TwipsSize(3090, 1575));
    BuildControls(*this, Controls);

    connect(FormControl<QPushButton>(*this, "cmdok"), &QPushButton::clicked, this,
            &frmver::cmdok_Click);
}

void frmver::cmdok_Click()
{
    hide();
    forms_.showMainWindow();
}
