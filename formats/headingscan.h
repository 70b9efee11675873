#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One entry of the heading list: where its heading stands in the help text (counted from 0)
// and how long it is. An entry is kept as this place rather than as a copy, because nested
// opening brackets make entries that overlap: n of them before one closing bracket would
// otherwise copy about n * n / 2 characters. An empty entry has length 0.
struct HeadingEntry
{
    qsizetype start = 0;
    qsizetype length = 0;

    QStringView in(QStringView helpText) const { return helpText.sliced(start, length); }
    friend bool operator==(const HeadingEntry &, const HeadingEntry &) = default;
};

// What the heading scan of a help text yields: the heading list in bracket order, and the
// selection the scan leaves in the text box (start counted from 0).
struct HeadingScan
{
    QList<HeadingEntry> entries;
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

// How an entry is shown in the heading list: on one line, a line end within it shown as a
// blank, and, when it is longer than ListedLength characters, only its beginning followed by
// "…" within that length. One line per row lets the list size its rows from the first one
// instead of laying out every entry. The list is only for picking; the search always uses the
// whole entry.
constexpr qsizetype ListedLength = 300;
QString ListedHeading(QStringView entry);
