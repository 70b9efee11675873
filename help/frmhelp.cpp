#include "frmhelp.h"

#include "formbuilder.h"
#include "headingscan.h"
#include "helptextbox.h"
#include "twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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

const ControlSpec Controls[] = {
    {.name = "cmbhelp",
     .kind = ControlKind::Custom,
     .box = {2880, 120, 3735, 300},
     .make = MakeHeadingList},
    {.name = "Label1",
     .text = u"見たい項目を選択して下さい。",
     .box = {360, 240},
     .fit = Fit::TextFromLeft},
    {.name = "txthelp",
     .kind = ControlKind::Custom,
     .box = {0, 600, 7935, 4575},
     .font = {u"ＭＳ ゴシック", 9},
     .make = MakeHelpTextBox},
    {.name = "cmdclose",
     .kind = ControlKind::Button,
     .text = u"閉じる",
     .box = {6960, 120, 735, 375}},
};

} // namespace

frmhelp::frmhelp(Forms &)
{
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral("ヘルプ"));
    // The controls keep their places whatever the window's size, so the window keeps its own.
    setFixedSize(TwipsSize(7920, 5205));
    BuildControls(*this, Controls);
    txthelp = FormControl<HelpTextBox>(*this, "txthelp");
    connect(FormControl<QPushButton>(*this, "cmdclose"), &QPushButton::clicked, this,
            &frmhelp::cmdclose_Click);

    cmbhelp = FormControl<QComboBox>(*this, "cmbhelp");
    connect(cmbhelp, &QComboBox::activated, this, &frmhelp::cmbhelp_Click);
}

void frmhelp::showHelpText(const QString &helpText)
{
    txthelp->setHelpText(helpText);
    cmbhelp->clear();
    const HeadingScan scan = ScanHeadings(txthelp->helpText());
    if (!scan.entries.isEmpty() && isVisible())
        txthelp->setFocus();
    txthelp->select(scan.selectionStart, scan.selectionLength);
    cmbhelp->addItems(scan.entries);
    cmbhelp->setEditText(scan.entries.value(0));
}

void frmhelp::cmbhelp_Click()
{
    txthelp->setFocus();
    txthelp->select(0, 0);

    const QString &text = txthelp->helpText();
    const QString heading = cmbhelp->currentText();
    const qsizetype found = text.indexOf(heading);
    if (found >= 0) {
        txthelp->setFocus();
        txthelp->select(found, heading.size());
    }

    if (cmbhelp->currentText() != cmbhelp->itemText(0)) {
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
