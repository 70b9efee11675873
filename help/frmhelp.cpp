#include "frmhelp.h"

#include "helptextbox.h"
#include "layoutfont.h"
#include "twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmhelp::frmhelp(Forms &)
{
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral("ヘルプ"));
    // The controls keep their places whatever the window's size, so the window keeps its own.
    setFixedSize(TwipsSize(7920, 5205));

    cmbhelp = new QComboBox(this);
    cmbhelp->setObjectName(QStringLiteral("cmbhelp"));
    cmbhelp->setGeometry(TwipsRect(2880, 120, 3735, 300));
    cmbhelp->setEditable(true);
    // Only a pick from the list searches: typed text is neither completed into an entry nor
    // added to the list.
    cmbhelp->setCompleter(nullptr);
    cmbhelp->setInsertPolicy(QComboBox::NoInsert);
    cmbhelp->setDuplicatesEnabled(true);
    cmbhelp->setEditText(QString());
    // QComboBox turns leaving the entry field (Enter, or the focus moving away) into a pick of
    // the entry whose text was typed; that would let typing run the search.
    disconnect(cmbhelp->lineEdit(), &QLineEdit::editingFinished, cmbhelp, nullptr);
    connect(cmbhelp, &QComboBox::activated, this, &frmhelp::cmbhelp_Click);

    Label1 = new QLabel(QStringLiteral("見たい項目を選択して下さい。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(TwipsPoint(360, 240));
    Label1->adjustSize();

    txthelp = new HelpTextBox(this);
    txthelp->setObjectName(QStringLiteral("txthelp"));
    txthelp->setGeometry(TwipsRect(0, 600, 7935, 4575));
    txthelp->setFont(LayoutFont(QStringLiteral("ＭＳ ゴシック"), 9));

    cmdclose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    cmdclose->setGeometry(TwipsRect(6960, 120, 735, 375));
    cmdclose->setAutoDefault(false);
    connect(cmdclose, &QPushButton::clicked, this, &frmhelp::cmdclose_Click);

    setTabOrder(cmbhelp, txthelp);
    setTabOrder(txthelp, cmdclose);
    cmbhelp->setFocus();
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
