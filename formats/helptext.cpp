#include "helptext.h"

#include "ansitext.h"

#include <QStringList>

QString HelpTextFromFile(const QByteArray &bytes)
{
    const QStringList lines = SplitLines(DecodeTextFile(bytes));
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text.append(line);
        text.append(QLatin1String("\r\n"));
    }
    return text;
}
