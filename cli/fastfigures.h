#pragma once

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

// Reads a field's bytes by the whole-field rule: WholeNumberFromText of the field decoded as a
// text file is (UTF-8 when valid, else CP932). A field that is not wholly one number is
// NotANumber; a field of no bytes is Empty. With commaIsPoint a comma is a decimal point, as in
// a semicolon-separated file. Throws CalcFault for a number beyond the double range.
FieldKind ReadField(std::string_view field, double &value, bool commaIsPoint = false);

// Appends what the window's result label shows for a relative humidity h: h written to 15
// significant digits, read back, rounded to one decimal and written again.
void AppendHumidityText(std::string &out, double h);

// Appends TextFromNumber(Round(x, 1)). Throws CalcFault where Round does.
void AppendRoundedText(std::string &out, double x);
