#pragma once

#include "headingscan.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The heading list of the help window, as the model of its combo box. Each entry is a place in
// the help text, and the text a row shows is made only when the list asks for it, so that the
// list costs a few bytes per entry however long or many the headings are. A row shows its
// entry as ListedHeading does (cut with "…" when long); wholeEntry gives what the search uses.
class HeadingList : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the list with entries, places in helpText (shared, not copied).
    void setEntries(const QString &helpText, const QList<HeadingEntry> &entries);
    void clear();

    // The entry of row as it stands in the help text; empty for a row that does not exist.
    QStringView wholeEntry(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QString text_;
    QList<HeadingEntry> entries_;
};
