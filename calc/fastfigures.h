#pragma once

#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

// The conversions of a file row, as fast as the formula: the same figures as
// WholeNumberFromText, TextFromNumber and Round give, with the texts skipped where they cannot
// change a digit. The equality is checked against those functions on millions of values in the
// tests.

enum class FieldKind
{
    Number,
    Empty,
    NotANumber
};

// The fast path of a field's bytes: true, with its value, when the field is a plain decimal of
// at most 15 digits with an optional minus sign and one point (with commaIsPoint a comma
// serves as the point too); then its value is the one WholeNumberFromText gives. False for
// anything else, which is to be read as text.
bool ReadPlainDecimal(std::string_view field, bool commaIsPoint, double &value);

// A field's text by the whole-field rule (WholeNumberFromText): Number with its value, or
// NotANumber for a text that is not wholly one number. Throws CalcFault for a number beyond the
// double range.
FieldKind ReadFieldText(QStringView text, double &value, bool commaIsPoint = false);

// The longest text that WriteHumidityText or WriteRoundedText writes.
constexpr std::size_t MaxFigureBytes = 32;

// Writes at out what the window's result label shows for a relative humidity h: h written to
// 15 significant digits, read back, rounded to one decimal and written again. Returns the end
// of the text.
char *WriteHumidityText(char *out, double h);

// Writes TextFromNumber(Round(x, 1)) at out and returns its end. Throws CalcFault where Round
// does.
char *WriteRoundedText(char *out, double x);

// The same, appended to a string.
void AppendHumidityText(std::string &out, double h);
void AppendRoundedText(std::string &out, double x);
