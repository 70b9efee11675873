#pragma once

#include <QByteArray>
#include <QString>

// The help text of a help file's bytes: the file decoded (UTF-8 when the bytes are valid
// UTF-8, else CP932) and split into lines at CR LF or a lone CR, every line then followed by
// CR LF, so that a last line without a terminator gets one too.
QString HelpTextFromFile(const QByteArray &bytes);
