#include "helptext.h"

#include "ansitext.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Whether every CR of the decoded file is followed by LF.
bool HoldsNoLoneCr(const QString &decoded)
{
    for (qsizetype i = decoded.indexOf(u'\r'); i >= 0; i = decoded.indexOf(u'\r', i + 2)) {
        if (i + 1 == decoded.size() || decoded.at(i + 1) != u'\n')
            return false;
    }
    return true;
}

} // namespace

QString HelpTextFromFile(const QByteArray &bytes)
{
    // A help file of the bound's size must not be held three times over while it opens: the
    // usual file, CR LF throughout (or but for the last line), is taken as decoded, and any other
    // is rebuilt in one pass rather than through a list of its lines.
    QString decoded = DecodeTextFile(bytes);
    if (HoldsNoLoneCr(decoded)) {
        if (!decoded.isEmpty() && !decoded.endsWith(QLatin1String("\r\n")))
            decoded.append(QLatin1String("\r\n"));
        decoded.squeeze();
        return decoded;
    }
    QString text;
    text.reserve(decoded.size() + decoded.count(u'\r') + 2);
    qsizetype start = 0;
    const qsizetype size = decoded.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (decoded.at(i) != u'\r')
            continue;
        text.append(QStringView(decoded).sliced(start, i - start));
        text.append(QLatin1String("\r\n"));
        if (i + 1 < size && decoded.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size) {
        text.append(QStringView(decoded).sliced(start));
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
