#include "frmver.h"

#include "forms.h"
#include "frmshitsudo.h"
#include "layoutfont.h"
#include "twips.h"
#include "windowing.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor FrameGreen(0, 192, 0);
constexpr int LineWidth = 2; // pixels

// A straight line of the frame as a thin filled widget, from (x1, y1) to (x2, y2) in twips;
// either the two x or the two y are equal.
QWidget *MakeLine(QWidget *parent, const char *name, int x1, int y1, int x2, int y2)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    const QPoint from = TwipsPoint(x1, y1);
    const QPoint to = TwipsPoint(x2, y2);
    line->setGeometry(from.x(), from.y(), to.x() - from.x() + LineWidth,
                      to.y() - from.y() + LineWidth);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, FrameGreen);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

frmver::frmver(Forms &forms) : QWidget(nullptr, Qt::Dialog), forms_(forms)
{
    setObjectName(QStringLiteral("frmver"));
    setWindowTitle(QStringLiteral("湿度計算"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(TwipsSize(3090, 1575));

    Label1 = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(LayoutFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    {
        QPalette p = Label1->palette();
        p.setColor(QPalette::Window, QColor(192, 255, 192));
        Label1->setPalette(p);
        Label1->setAutoFillBackground(true);
    }
    Label1->move(TwipsPoint(840, 120));
    Label1->adjustSize();

    lblversion = new QLabel(this);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setFont(LayoutFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    {
        QPalette p = lblversion->palette();
        p.setColor(QPalette::WindowText, QColor(0, 64, 0));
        lblversion->setPalette(p);
    }
    lblversion->setGeometry(TwipsRect(360, 480, 90, 180));

    // The frame lies over the labels and under the button, as a form's lines lie among its
    // labels and under its windowed controls: the heading, taller in a substitute font, does not
    // hide the top edge.
    Line1 = MakeLine(this, "Line1", 240, 360, 2880, 360);
    Line2 = MakeLine(this, "Line2", 240, 1200, 2880, 1200);
    Line3 = MakeLine(this, "Line3", 240, 360, 240, 1200);
    Line4 = MakeLine(this, "Line4", 2880, 360, 2880, 1200);

    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setGeometry(TwipsRect(1080, 1200, 735, 300));
    // Outside a QDialog a push button presses on Enter only as the default button.
    cmdok->setDefault(true);
    cmdok->setFocus();
    connect(cmdok, &QPushButton::clicked, this, &frmver::cmdok_Click);
}

void frmver::setVersionText(const QString &text)
{
    lblversion->setText(text);
    lblversion->resize(lblversion->sizeHint().expandedTo(lblversion->size()));
}

void frmver::cmdok_Click()
{
    hide();
    ShowModeless(forms_.mainWindow());
}
