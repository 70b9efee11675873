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
        if (noMoreClosing) {
            scan.selectionLength = 0;
            scan.entries.append(QString());
        } else {
            scan.selectionLength = closing - opening + 1;
            scan.entries.append(helpText.mid(opening, scan.selectionLength));
        }
    }
    return scan;
}
