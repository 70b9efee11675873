#pragma once

#include <QString>
#include <QStringList>

// What the heading scan of a help text yields: the heading list in bracket order, and the
// selection the scan leaves in the text box (start counted from 0).
struct HeadingScan
{
    QStringList entries;
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;
};

// Finds the bracketed headings of a help text. A heading runs from an opening bracket "【"
// through the first closing bracket "】" at or after it, so 【外【内】 gives 【外【内】 and then
// 【内】; an opening bracket without a closing one gives an empty entry. The search starts at
// the second character, so a bracket that opens the text is never listed. The selection starts
// after the first character and ends on the last heading found (empty at its bracket when it
// has no closing bracket). Positions are plain indexes into the text: any length is accepted.
HeadingScan ScanHeadings(const QString &helpText);
