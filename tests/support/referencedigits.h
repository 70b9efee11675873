#pragma once

#include <QString>

// x written with as many significant digits as the reference figure has, so that a comparison
// checks every digit the reference gives and no more.
inline QString ToDigitsOf(double x, const QString &reference)
{
    int digits = 0;
    bool leading = true;
    for (QChar c : reference) {
        if (!c.isDigit() || (leading && c == '0'))
            continue;
        leading = false;
        ++digits;
    }
    return QString::number(x, 'g', qMax(digits, 1));
}
