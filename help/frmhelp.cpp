#include "frmhelp.h"

#include "formbuilder.h"
#include "headinglist.h"
#include "headingscan.h"
#include "helptextbox.h"
#include "twips.h"
#include "windowrole.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>

namespace {

QWidget *MakeHelpTextBox(QWidget *parent)
{
    return new HelpTextBox(parent);
}

// The heading list: an entry field over the list of headings.
QWidget *MakeHeadingList(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setModel(new HeadingList(combo));
    // Every row is one line, so the list takes its row height from the first row rather than
    // laying out tens of thousands of entries when it opens.
    if (auto *list = qobject_cast<QListView *>(combo->view()))
        list->setUniformItemSizes(true);
    // Only a pick from the list searches: typed text is neither completed into an entry nor
    // added to the list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    combo->setEditText(QString());
    // QComboBox turns leaving the entry field (Enter, or the focus moving away) into a pick of
    // the entry whose text was typed; that would let typing run the search.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    return combo;
}

// Sends the resize events that a widget and its children have pending, parents first, as
// showing the window would. Until a window is first shown its text box still has the view of
// a box of no real size, and the box scrolls a selection into view for that view: the last
// heading of the first fill would end at the top of the box instead of on its bottom line.
void LayOutBeforeFirstShow(QWidget &widget)
{
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &resize);
    }
    for (QWidget *child : widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        LayOutBeforeFirstShow(*child);
}

const ControlRow Controls[] = {
    {.name = "cmbhelp",
     .kind = ControlKind::Custom,
     .box = {2880, 120, 3735, 300},
     .accessibleName = u"見たい項目",
     .make = MakeHeadingList},
    {.name = "Label1",
     .text = u"見たい項目を選択して下さい。",
     .box = {360, 240},
     .fit = Fit::TextFromLeft},
    {.name = "txthelp",
     .kind = ControlKind::Custom,
     .box = {0, 600, 7935, 4575},
     .font = {u"ＭＳ ゴシック", 9},
     .accessibleName = u"ヘルプの本文",
     .make = MakeHelpTextBox},
    {.name = "cmdclose",
     .kind = ControlKind::Button,
     .text = u"閉じる",
     .box = {6960, 120, 735, 375}},
};

} // namespace

std::span<const ControlRow> frmhelp::controlTable()
{
    return Controls;
}

// A utility window to the window system, so that it can stand transient for the main window
// and still be placed where it leaves the main window free, as a normal window is: a
// window manager centres a dialog over the window it belongs to, and this one would cover it.
frmhelp::frmhelp() : QWidget(nullptr, Qt::Tool)
{
    SetWindowRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral("ヘルプ"));
    // The controls keep their places whatever the window's size, so the window keeps its own.
    setFixedSize(TwipsSize(7920, 5205));
    BuildControls(*this, Controls);
    txthelp = FormControl<HelpTextBox>(*this, "txthelp");
    connect(FormControl<QPushButton>(*this, "cmdclose"), &QPushButton::clicked, this,
            &frmhelp::cmdclose_Click);

    cmbhelp = FormControl<QComboBox>(*this, "cmbhelp");
    // The entry field is what takes the focus, so a screen reader names it as the list.
    cmbhelp->lineEdit()->setAccessibleName(cmbhelp->accessibleName());
    FormControl<QLabel>(*this, "Label1")->setBuddy(cmbhelp);
    headings = qobject_cast<HeadingList *>(cmbhelp->model());
    connect(cmbhelp, &QComboBox::activated, this, &frmhelp::cmbhelp_Click);
}

void frmhelp::showHelpText(const QString &helpText)
{
    LayOutBeforeFirstShow(*this);
    // The old list goes first, and with it its share of the old text.
    headings->clear();
    txthelp->setHelpText(helpText);
    const QString &text = txthelp->helpText();
    const HeadingScan scan = ScanHeadings(text);
    if (!scan.entries.isEmpty() && isVisible())
        txthelp->setFocus();
    txthelp->select(scan.selectionStart, scan.selectionLength);
    headings->setEntries(text, scan.entries);
    cmbhelp->setEditText(cmbhelp->itemText(0));
}

void frmhelp::cmbhelp_Click()
{
    txthelp->setFocus();
    txthelp->select(0, 0);

    // The entry field holds the picked entry, cut as the list shows it when it is long; the
    // search and the comparison with the first entry use the whole entries.
    const QString &text = txthelp->helpText();
    const QStringView heading = headings->wholeEntry(cmbhelp->currentIndex());
    const qsizetype found = text.indexOf(heading);
    if (found >= 0) {
        txthelp->setFocus();
        txthelp->select(found, heading.size());
    }

    if (heading != headings->wholeEntry(0)) {
        // One Page Down as the user would press it, handled by the box before this returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(txthelp, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(txthelp, &release);
    }
}

void frmhelp::cmdclose_Click()
{
    hide();
}
