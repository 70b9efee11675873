#include "readingrows.h"

#include "formbuilder.h"
#include "resultannouncer.h"
#include "resulttext.h"

#include <QLabel>
#include <QLineEdit>

ControlRow TemperatureInputRow(Bulb bulb, const TwipsBox &box, const TableFont &font)
{
    const bool dry = bulb == Bulb::Dry;
    return {.name = dry ? "txtkankyu" : "txtshittukyu",
            .kind = ControlKind::TextBox,
            .box = box,
            .font = font,
            .tooltip = dry ? u"乾球湿度（℃）を入力" : u"湿球湿度（℃）を入力",
            .maxLength = MaxReadingCharacters,
            .accessibleName = dry ? u"乾球温度" : u"湿球温度"};
}

ControlRow ResultLabelRow(const TwipsBox &box, const TableFont &font)
{
    return {.name = "lblshitsudo",
            .box = box,
            .font = font,
            .colours = {{.role = QPalette::Window, .from = QPalette::Base},
                        {.role = QPalette::WindowText, .from = QPalette::Text}},
            .opaque = true,
            .tooltip = u"相対湿度（％）",
            .align = Qt::AlignLeft | Qt::AlignTop,
            .tickText = true,
            .accessibleDescription = u"相対湿度（％）"};
}

Reading::Reading(QWidget &window, const QWidget &form)
    : dry_(FormControl<QLineEdit>(form, "txtkankyu")),
      wet_(FormControl<QLineEdit>(form, "txtshittukyu")),
      result_(FormControl<QLabel>(form, "lblshitsudo")), announcer_(new ResultAnnouncer(window))
{
}

void Reading::recalculate(const SettingFigures &settings)
{
    const QString text = ResultText(dry_->text(), wet_->text(), settings);
    if (result_->text() != text)
        result_->setText(text);
    announcer_->resultShown(text);
}

void Reading::reset()
{
    emptyInputs();
    result_->setText(QString());
    dry_->setFocus();
}

void Reading::emptyInputs()
{
    dry_->setText(QString());
    wet_->setText(QString());
}
