#include "helptext.h"

#include "ansitext.h"

#include <QStringList>
#include <QTextBoundaryFinder>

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

namespace {

bool RunHoldsNoBreak(QStringView run, qsizetype length)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, run.data(), run.size());
    qsizetype last = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - last >= length)
            return true;
        last = next;
    }
    return false;
}

} // namespace

bool HoldsUnbreakableRun(QStringView text, qsizetype length)
{
    // A blank or a line end always allows a break (a no-break space never does), so only the
    // stretches between them that are long enough need the full rules; ordinary text has none
    // and costs one pass.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() &&
            (!text.at(i).isSpace() || text.at(i).decompositionTag() == QChar::NoBreak))
            continue;
        if (i - runStart >= length && RunHoldsNoBreak(text.sliced(runStart, i - runStart), length))
            return true;
        runStart = i + 1;
    }
    return false;
}
