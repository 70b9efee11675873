#include "headingscan.h"

namespace {

constexpr QChar OpeningBracket = u'【';
constexpr QChar ClosingBracket = u'】';

} // namespace

HeadingScan ScanHeadings(const QString &helpText)
{
    HeadingScan scan;
    // The insertion point goes after the first character; an empty text has no such place.
    scan.selectionStart = qMin<qsizetype>(1, helpText.size());

    // Openings are found in increasing order, so the closing bracket found for one opening
    // also serves every later opening before it: each closing is searched for once.
    qsizetype closing = -1;
    bool noMoreClosing = false;
    for (qsizetype opening = helpText.indexOf(OpeningBracket, 1); opening >= 0;
         opening = helpText.indexOf(OpeningBracket, opening + 1)) {
        if (!noMoreClosing && closing < opening) {
            closing = helpText.indexOf(ClosingBracket, opening);
            noMoreClosing = closing < 0;
        }
        scan.selectionStart = opening;
        scan.selectionLength = noMoreClosing ? 0 : closing - opening + 1;
        scan.entries.append({opening, scan.selectionLength});
    }
    return scan;
}

QString ListedHeading(QStringView entry)
{
    qsizetype kept = entry.size();
    if (entry.size() > ListedLength) {
        kept = ListedLength - 1;
        // Never part a surrogate pair: half a character would show as a box.
        if (entry.at(kept - 1).isHighSurrogate())
            --kept;
    }
    QString listed;
    listed.reserve(kept + 1);
    for (qsizetype i = 0; i < kept; ++i) {
        const QChar c = entry.at(i);
        if (c == u'\r' && i + 1 < kept && entry.at(i + 1) == u'\n')
            continue;
        const bool lineEnd =
            c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        listed.append(lineEnd ? QChar(u' ') : c);
    }
    if (kept < entry.size())
        listed.append(u'…');
    return listed;
}
