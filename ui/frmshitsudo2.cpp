#include "frmshitsudo2.h"

#include "forms.h"
#include "frmshitsudo.h"
#include "layoutfont.h"
#include "twips.h"
#include "windowing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor PaleCyan(192, 255, 255);

QLineEdit *MakeInput(QWidget *parent, const char *name, const QRect &geometry,
                     const QString &tooltip, const QString &accessibleName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFont(LayoutFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    edit->setToolTip(tooltip);
    edit->setAccessibleName(accessibleName);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const QString &text, const char *name,
                        const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// A caption label: sized to its text, right-aligned at the right edge of its design box.
QLabel *MakeCaption(QWidget *parent, const QString &text, const char *name, const QRect &box,
                    const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(LayoutFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QSize fitted = label->sizeHint();
    label->setGeometry(box.right() + 1 - fitted.width(), box.top(), fitted.width(),
                       fitted.height());
    return label;
}

} // namespace

frmshitsudo2::frmshitsudo2(Forms &forms) : QWidget(nullptr), forms_(forms)
{
    setObjectName(QStringLiteral("frmshitsudo2"));
    setWindowTitle(QStringLiteral("湿度計算縮小版"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PaleCyan);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(TwipsSize(1935, 1815));

    txtkankyu = MakeInput(this, "txtkankyu", TwipsRect(1080, 120, 735, 270),
                          QStringLiteral("乾球湿度（℃）を入力"), QStringLiteral("乾球温度"));
    txtshittukyu = MakeInput(this, "txtshittukyu", TwipsRect(1080, 480, 735, 270),
                             QStringLiteral("湿球湿度（℃）を入力"), QStringLiteral("湿球温度"));
    cmdreset = MakeButton(this, QStringLiteral("ﾘｾｯﾄ"), "cmdreset", TwipsRect(0, 1440, 615, 375));
    cmdend = MakeButton(this, QStringLiteral("終了"), "cmdend", TwipsRect(600, 1440, 615, 375));
    cmdreturn =
        MakeButton(this, QStringLiteral("復帰"), "cmdreturn", TwipsRect(1320, 1440, 615, 345));
    lbl2shitsudo = MakeCaption(this, QStringLiteral("相対湿度："), "lbl2shitsudo",
                               TwipsRect(120, 840, 900, 180), QColor(0, 128, 128));
    lblshittukyu = MakeCaption(this, QStringLiteral("湿球温度："), "lblshittukyu",
                               TwipsRect(120, 480, 900, 180), QColor(0, 0, 255));
    lblkankyu = MakeCaption(this, QStringLiteral("乾球温度："), "lblkankyu",
                            TwipsRect(120, 120, 900, 180), QColor(0, 0, 255));

    lblshitsudo = MakeResultLabel(this, TwipsRect(1080, 840, 735, 270));
    lblshitsudo->setFont(LayoutFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));

    chkzenmen = new QCheckBox(QStringLiteral("常に前面"), this);
    chkzenmen->setObjectName(QStringLiteral("chkzenmen"));
    chkzenmen->setGeometry(TwipsRect(240, 1200, 1215, 180));
    {
        QPalette p = chkzenmen->palette();
        p.setColor(QPalette::Window, PaleCyan);
        chkzenmen->setPalette(p);
        chkzenmen->setAutoFillBackground(true);
    }

    setTabOrder(txtkankyu, txtshittukyu);
    setTabOrder(txtshittukyu, cmdreset);
    setTabOrder(cmdreset, cmdend);
    setTabOrder(cmdend, cmdreturn);
    setTabOrder(cmdreturn, chkzenmen);
    txtkankyu->setFocus();

    connect(cmdreset, &QPushButton::clicked, this, &frmshitsudo2::cmdreset_Click);
    connect(cmdend, &QPushButton::clicked, this, &frmshitsudo2::cmdend_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmshitsudo2::cmdreturn_Click);
    // toggled, not clicked: the handler also runs when another handler sets the box.
    connect(chkzenmen, &QCheckBox::toggled, this, &frmshitsudo2::chkzenmen_Click);
}

void frmshitsudo2::cmdreturn_Click()
{
    frmshitsudo &main = forms_.mainWindow();
    const bool onTop = IsOn(forms_.module1().zenmen);
    main.mnuzenmen->setChecked(onTop);
    SetTopmost(main, onTop);
    ShowModeless(main);
    hide();
}

void frmshitsudo2::chkzenmen_Click()
{
    const bool onTop = chkzenmen->isChecked();
    SetTopmost(*this, onTop);
    forms_.module1().zenmen = FlagText(onTop);
}

void frmshitsudo2::cmdreset_Click()
{
    txtkankyu->setText(QString());
    txtshittukyu->setText(QString());
    lblshitsudo->setText(QString());
    txtkankyu->setFocus();
}

void frmshitsudo2::cmdend_Click()
{
    forms_.mainWindow().ExitSequence(FlagTrue);
}

void frmshitsudo2::closeEvent(QCloseEvent *event)
{
    // Closing the compact window through its frame is its exit command.
    event->ignore();
    cmdend_Click();
}
