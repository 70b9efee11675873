#include "headinglist.h"

void HeadingList::setEntries(const QString &helpText, const QList<HeadingEntry> &entries)
{
    beginResetModel();
    text_ = helpText;
    entries_ = entries;
    endResetModel();
}

void HeadingList::clear()
{
    setEntries(QString(), {});
}

QStringView HeadingList::wholeEntry(int row) const
{
    if (row < 0 || row >= entries_.size())
        return {};
    return entries_.at(row).in(text_);
}

int HeadingList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant HeadingList::data(const QModelIndex &index, int role) const
{
    // The entry field of the combo box shows the edit text of the picked row.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ListedHeading(wholeEntry(index.row()));
}
