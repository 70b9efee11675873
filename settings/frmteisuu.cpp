#include "frmteisuu.h"

#include "formbuilder.h"
#include "forms.h"
#include "readingrows.h"
#include "settingsfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TableFont BoldSystem{u"System", 13.5, true};

// The boxes take as much as a temperature input, for the same reason (a long paste holds a core
// while it is on screen), and the settings file keeps that much of a line: what OK confirms
// reads back whole at the next start.
static_assert(MaxReadingCharacters <= MaxSettingsLineCharacters);
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;

const ControlRow Controls[] = {
    {.name = "Label1",
     .text = u"補正気圧：",
     .box = {360, 360, 1335, 375},
     .font = BoldSystem,
     .align = Left},
    {.name = "Label2",
     .text = u"乾湿定数：",
     .box = {360, 960, 1335, 375},
     .font = BoldSystem,
     .align = Left},
    {.name = "txthoseikiatsu",
     .kind = ControlKind::TextBox,
     .text = u"1007",
     .box = {1680, 360, 855, 405},
     .font = BoldSystem,
     .tooltip = u"補正気圧（通常は、1007mb）",
     .maxLength = MaxReadingCharacters,
     .accessibleName = u"補正気圧"},
    {.name = "txtkanshitsuteisuu",
     .kind = ControlKind::TextBox,
     .text = u"0.000662",
     .box = {1680, 960, 1455, 405},
     .font = BoldSystem,
     .tooltip =
         u"乾湿定数（風速などで変わる\u3000通常ｱｽﾏﾝは、0.000662、家庭用は、0.0008くらい\u3000）",
     .maxLength = MaxReadingCharacters,
     .accessibleName = u"乾湿定数"},
    {.name = "Label3",
     .text = u"ｍｂ",
     .box = {2640, 480, 615, 375},
     .font = BoldSystem,
     .align = Left},
    SettingsDialog::OkButtonRow("Command1", {840, 1800, 975, 495}),
    SettingsDialog::CancelButtonRow("cmdteisuuCAN", {2040, 1800, 975, 495}),
};

} // namespace

std::span<const ControlRow> frmteisuu::controlTable()
{
    return Controls;
}

frmteisuu::frmteisuu(Forms &forms)
    : SettingsDialog("frmteisuu", QStringLiteral("補正気圧・乾湿定数入力"),
                     {5055, 3030, 3630, 2490}),
      forms_(forms)
{
    PaintGround(*this, Qt::white, true);
    BuildControls(*this, Controls);

    txthoseikiatsu = FormControl<QLineEdit>(*this, "txthoseikiatsu");
    txtkanshitsuteisuu = FormControl<QLineEdit>(*this, "txtkanshitsuteisuu");
    // Each caption labels its box for a screen reader too.
    FormControl<QLabel>(*this, "Label1")->setBuddy(txthoseikiatsu);
    FormControl<QLabel>(*this, "Label2")->setBuddy(txtkanshitsuteisuu);
    connect(FormControl<QPushButton>(*this, "Command1"), &QPushButton::clicked, this,
            &frmteisuu::Command1_Click);
    connect(FormControl<QPushButton>(*this, "cmdteisuuCAN"), &QPushButton::clicked, this,
            &frmteisuu::cmdteisuuCAN_Click);
}

void frmteisuu::showSettings(const QString &pressure, const QString &constant)
{
    txthoseikiatsu->setText(pressure);
    txtkanshitsuteisuu->setText(constant);
}

void frmteisuu::showConstant(const QString &constant)
{
    txtkanshitsuteisuu->setText(constant);
}

void frmteisuu::Command1_Click()
{
    forms_.showMainWindow();
    forms_.hideDialog(Forms::Dialog::Hygrometer);
    hide();
    forms_.confirmConstants(txthoseikiatsu->text(), txtkanshitsuteisuu->text());
}

void frmteisuu::cmdteisuuCAN_Click()
{
    hide();
}
