#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The help text of a help file's bytes: the file decoded (UTF-8 when the bytes are valid
// UTF-8, else CP932) and split into lines at CR LF or a lone CR, every line then followed by
// CR LF, so that a last line without a terminator gets one too.
QString HelpTextFromFile(const QByteArray &bytes);

// True when the text holds a stretch of at least length characters with no place where a line
// may be broken (by the Unicode line-breaking rules that text layout follows): a word far too
// long for any line, such as a line of 1 MB without a blank.
bool HoldsUnbreakableRun(QStringView text, qsizetype length);
