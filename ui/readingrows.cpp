#include "readingrows.h"

#include <QLabel>
#include <QLineEdit>

void ShowResult(QLabel &label, const QString &text)
{
    if (label.text() != text)
        label.setText(text);
}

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

void ResetReading(QLineEdit &dry, QLineEdit &wet, QLabel &result)
{
    dry.setText(QString());
    wet.setText(QString());
    result.setText(QString());
    dry.setFocus();
}
