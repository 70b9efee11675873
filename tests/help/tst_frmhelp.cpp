/*
 * Exercises a help window in which picking a heading from a combo box selects that heading in a
 * text box, usually followed by a Page Down. Small builders compose help texts with known line
 * numbers and offsets, and the test class fills a fresh window with them for each test or data
 * row. Input goes in as simulated mouse and key events, while an event filter on the box records
 * its state just before a Page Down takes effect. That snapshot is needed because the key press
 * cancels the selection it follows. Expected offsets count characters of the help text, where a
 * line end is CR LF, and not positions in the box's document.
 */
#include "appforms.h"
#include "controls.h"
#include "frmhelp.h"
#include "guitest.h"
#include "headingscan.h"
#include "helpcommand.h"
#include "helptextbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

namespace {

// Ends the last line with CR LF too, so the offset of a line is the length of all lines before it
// plus two for each.
QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The filler holds no brackets and so adds no entries to the list. It only pushes later headings
// down by a known number of lines.
QStringList Body(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("本文の行 %1").arg(i);
    return lines;
}

// Several pages of help text. Its entries: 0 【はじめに】, 1 【定数】 (quoted in the body),
// 2 【近く】 (still on the first page), 3 【使い方】 (line 85), 4 【定数】, 5 【はじめに】 again,
// 6 a heading over a line end, 7 the empty entry of a bracket that is never closed.
QString LongText()
{
    // Tests address the entries by index and one of them counts eight, so a bracket added or
    // removed here shifts their expectations.
    return Lines(QStringList{"ヘルプ", "【はじめに】", "「【定数】」の項も見てください。", "本文",
                             "【近く】"}
                 << Body(80) << "【使い方】" << Body(40) << "【定数】" << Body(40) << "【はじめに】"
                 << Body(40) << "【上"
                 << "下】" << Body(40) << "【閉じない");
}
constexpr int UsageLine = 85;

// Two headings too long for the list, alike in all that the list shows of them; the second
// lies beyond the first page.
const QString LongFirst = u'【' + QString(400, u'見') + QStringLiteral("一】");
// Both headings are 403 characters long and share their first 401; only the character at index 401
// tells them apart.
const QString LongSecond = u'【' + QString(400, u'見') + QStringLiteral("二】");
QString LongHeadingsText()
{
    return Lines(QStringList{"前", LongFirst} << Body(80) << LongSecond << Body(40));
}

// What the text box looked like when a Page Down reached it.
struct PageDownSeen
{
    // Counted in characters of the help text, while the cursor rectangle below is in coordinates
    // of the box's viewport.
    qsizetype selectionStart;
    QString selectedText;
    int scroll;
    QRect cursor;
};

// Watches the text box for Page Down presses, which must arrive as real key events.
class PageDownProbe : public QObject
{
public:
    // The box must outlive the probe. It does, since the forms go only in cleanup, after the test
    // function's local variables are gone. Create the probe after the steps whose key presses
    // should not count.
    explicit PageDownProbe(HelpTextBox &box) : box_(box) { box.installEventFilter(this); }

    QList<PageDownSeen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter runs before the box handles the event, so the values recorded are those from
        // before the page moves and the selection is lost.
        if (watched == &box_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_PageDown) {
            seen.append({box_.selectionStart(), box_.selectedText(),
                         box_.verticalScrollBar()->value(), box_.cursorRect()});
        }
        // Lets the key press go on to the box. Returning true would swallow it, and the view would
        // never scroll.
        return false;
    }

private:
    HelpTextBox &box_;
};

} // namespace

// The help window as the user meets it: picking a heading from the list brings it into view,
// typing in the entry field does nothing, the box shows the help text's characters.
class TestHelpWindow : public QObject
{
    Q_OBJECT

public:
    TestHelpWindow(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    std::unique_ptr<AppForms> forms_;

    // Valid only between init and cleanup, while the forms exist.
    frmhelp &help() { return forms_->helpWindow(); }
    HelpTextBox &box() { return *Find<HelpTextBox>(help(), "txthelp"); }
    int scroll() { return box().verticalScrollBar()->value(); }
    // Takes the block under the top left corner of the viewport. Its number equals the line number
    // of the help text only as long as no line is long enough to be cut into several blocks.
    int topLine() { return box().cursorForPosition(QPoint(0, 0)).block().blockNumber(); }

    // Shows the window and fills it, or, as the help command does, fills it first: the first
    // fill of a fresh window comes before the window has ever been shown.
    void open(const QString &text, bool fillFirst = false)
    {
        if (fillFirst)
            help().showHelpText(text);
        help().show();
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        // Keyboard focus belongs to the active window; without this, QApplication::focusWidget()
        // might not report the widgets of this window.
        QApplication::setActiveWindow(&help());
        if (!fillFirst)
            help().showHelpText(text);
    }

    // Picks an entry with the mouse from the open list.
    void pick(int index)
    {
        QComboBox *combo = Find<QComboBox>(help(), "cmbhelp");
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const QModelIndex item = view->model()->index(index, 0);
        // A row scrolled out of the popup has its rectangle outside the viewport, and the click
        // would then miss it.
        view->scrollTo(item);
        // A long entry's row reaches far past the right edge of the list.
        const QRect row = view->visualRect(item).intersected(view->viewport()->rect());
        // Item views take their mouse events on the viewport, and visualRect is given in its
        // coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        // Choosing an item closes the popup, so a list still open means that the click chose
        // nothing.
        QVERIFY(!view->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each data row as well as each plain test, so no row sees the text, scroll
        // position or selection left by another.
        forms_ = std::make_unique<AppForms>([] {});
    }
    void cleanup() { forms_.reset(); }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<qsizetype>("start");
        // Tells whether the pick must be followed by exactly one Page Down or by none.
        QTest::addColumn<bool>("pageDown");

        const QString text = LongText();
        QTest::newRow("first entry is selected, no page down")
            << text << 0 << "【はじめに】" << text.indexOf("【はじめに】") << false;
        QTest::newRow("later heading beyond the first page")
            << text << 3 << "【使い方】" << text.indexOf("【使い方】") << true;
        QTest::newRow("later heading already on the first page")
            << text << 2 << "【近く】" << text.indexOf("【近く】") << true;
        // Entry 5 is not the first by index but has the same text, so the comparison that
        // suppresses the Page Down goes by text.
        QTest::newRow("entry equal to the first selects its first occurrence")
            << text << 5 << "【はじめに】" << text.indexOf("【はじめに】") << false;
        QTest::newRow("earlier quoted occurrence is the one found")
            << text << 4 << "【定数】" << text.indexOf("「【定数】") + 1 << true;
        QTest::newRow("heading over a line end")
            << text << 6 << "【上\r\n下】" << text.indexOf("【上") << true;
        QTest::newRow("empty entry selects nothing, then a page down")
            << text << 7 << "" << qsizetype(0) << true;
        // Neither bracket is closed, so both entries are empty. Picking the second one equals the
        // first entry and causes no Page Down, unlike the empty entry in the row before.
        QTest::newRow("empty entry when the first is empty too")
            << Lines({"前", "【一", "【二"}) << 1 << "" << qsizetype(0) << false;
        const QString unbroken =
            Lines(QStringList{"前", "【始め】", QString(200000, u'x'), "【後】"} << Body(40));
        QTest::newRow("heading after a long line without a break")
            << unbroken << 1 << "【後】" << unbroken.indexOf("【後】") << true;
        const QString longHeadings = LongHeadingsText();
        QTest::newRow("long first entry is selected whole, no page down")
            << longHeadings << 0 << LongFirst << longHeadings.indexOf(LongFirst) << false;
        QTest::newRow("long entry listed like the first differs in whole, so a page down")
            << longHeadings << 1 << LongSecond << longHeadings.indexOf(LongSecond) << true;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, selected);
        QFETCH(qsizetype, start);
        QFETCH(bool, pageDown);

        open(text);
        PageDownProbe probe(box());
        pick(index);

        QCOMPARE(help().focusWidget(), &box());
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(),
                 Find<QComboBox>(help(), "cmbhelp")->itemText(index));
        QCOMPARE(probe.seen.size(), pageDown ? 1 : 0);
        // Without a Page Down the selection still stands and can be read from the box. Otherwise
        // it is already gone, and only the probe's snapshot holds it.
        if (!pageDown) {
            QCOMPARE(box().selectedText(), selected);
            QCOMPARE(box().selectionStart(), start);
            return;
        }
        const PageDownSeen &before = probe.seen.first();
        QCOMPARE(before.selectedText, selected);
        QCOMPARE(before.selectionStart, start);
        // The page down moved the view and the insertion point and cancelled the selection.
        QVERIFY(scroll() > before.scroll);
        QCOMPARE(box().selectionLength(), 0);
        QVERIFY(box().selectionStart() > start);
    }

    void longEntriesAreListedCut()
    {
        open(LongHeadingsText());
        QComboBox *combo = Find<QComboBox>(help(), "cmbhelp");
        // The listed form has ListedLength characters, the last being the ellipsis. Since the
        // headings differ first at index 401, both entries get the same text as long as the cut
        // keeps no more than 401 characters.
        const QString listed = LongFirst.first(ListedLength - 1) + u'…';
        QCOMPARE(combo->itemText(0), listed);
        QCOMPARE(combo->itemText(1), listed);
        QCOMPARE(combo->currentText(), listed);
        pick(1);
        QCOMPARE(combo->currentText(), listed);
    }

    void headingBelowTheFirstPageMovesFromTheBottomLineToTheTop_data()
    {
        QTest::addColumn<bool>("fillFirst");
        QTest::newRow("window shown, then filled") << false;
        QTest::newRow("fresh window filled before it is first shown") << true;
    }
    void headingBelowTheFirstPageMovesFromTheBottomLineToTheTop()
    {
        QFETCH(bool, fillFirst);
        open(LongText(), fillFirst);
        PageDownProbe probe(box());
        pick(3);
        QCOMPARE(probe.seen.size(), 1);
        // Scrolled only as far as needed: the heading stood on the bottom line of the box.
        const int viewHeight = box().viewport()->height();
        const QRect heading = probe.seen.first().cursor;
        // The heading must fit in the view while one more line of its height must not. In a view
        // 200 high with lines of 20, its bottom has to lie from 181 to 200.
        QVERIFY2(heading.bottom() <= viewHeight && heading.bottom() + heading.height() > viewHeight,
                 qPrintable(QStringLiteral("heading at %1..%2 in a view of %3")
                                .arg(heading.top())
                                .arg(heading.bottom())
                                .arg(viewHeight)));
        // The Page Down carries the heading from the bottom line to the top one, so the block at
        // the top corner is the heading's own.
        QCOMPARE(topLine(), UsageLine);
    }

    // The fill leaves the last heading selected, scrolled just into view: on the bottom line of
    // the box, also on the first fill of a window that has never been shown.
    void fillLeavesTheLastHeadingOnTheBottomLine_data()
    {
        QTest::addColumn<bool>("fillFirst");
        QTest::addColumn<int>("fills");
        QTest::newRow("fresh window filled before it is first shown") << true << 1;
        QTest::newRow("window shown, then filled") << false << 1;
        // The first fill comes before the window is shown and the second after, into the same
        // window.
        QTest::newRow("filled again once shown") << true << 2;
    }
    void fillLeavesTheLastHeadingOnTheBottomLine()
    {
        QFETCH(bool, fillFirst);
        QFETCH(int, fills);
        const QString text = Lines(QStringList{"目次", "【概要】"} << Body(200) << "【末尾】");
        open(text, fillFirst);
        // Starts at 1 because open has already done the first fill.
        for (int i = 1; i < fills; ++i)
            help().showHelpText(text);

        QCOMPARE(box().selectedText(), QStringLiteral("【末尾】"));
        const int viewHeight = box().viewport()->height();
        // The selected heading is short enough for one row, so the rectangle at the insertion
        // point gives the heading's vertical place.
        const QRect heading = box().cursorRect();
        QVERIFY2(heading.bottom() <= viewHeight && heading.bottom() + heading.height() > viewHeight,
                 qPrintable(QStringLiteral("heading at %1..%2 in a view of %3")
                                .arg(heading.top())
                                .arg(heading.bottom())
                                .arg(viewHeight)));
    }

    void headingOnTheFirstPageIsPassedByThePageDown()
    {
        open(LongText());
        PageDownProbe probe(box());
        pick(2);
        QCOMPARE(probe.seen.size(), 1);
        QCOMPARE(probe.seen.first().scroll, 0);
        QVERIFY(topLine() > 4);
    }

    void arrowKeyPicksTheNextEntry()
    {
        open(LongText());
        PageDownProbe probe(box());
        Find<QComboBox>(help(), "cmbhelp")->setFocus();
        QTest::keyClick(Find<QComboBox>(help(), "cmbhelp"), Qt::Key_Down);
        // The fill makes entry 0 current, so one Down leads to entry 1. The key alone triggers the
        // search, without the popup being opened.
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentIndex(), 1);
        QCOMPARE(probe.seen.size(), 1);
        QCOMPARE(probe.seen.first().selectedText, QStringLiteral("【定数】"));
    }

    void typingInTheEntryFieldChangesNothing()
    {
        open(LongText());
        pick(3);
        const int scrolled = scroll();
        const int position = box().textCursor().position();
        const int entries = Find<QComboBox>(help(), "cmbhelp")->count();
        // Created after the pick, whose own Page Down must not be counted here.
        PageDownProbe probe(box());

        Find<QComboBox>(help(), "cmbhelp")->setFocus();
        // With the old entry selected, the first typed character replaces it, and the field ends
        // up holding just the typed text.
        Find<QComboBox>(help(), "cmbhelp")->lineEdit()->selectAll();
        // Exactly the text of another entry, committed with Enter and by leaving the field.
        for (const QChar c : QStringLiteral("【定数】")) {
            // These characters belong to no Qt key code, so the event carries them as its text.
            QTest::sendKeyEvent(QTest::Press, Find<QComboBox>(help(), "cmbhelp"), Qt::Key_unknown,
                                QString(c), {});
            QTest::sendKeyEvent(QTest::Release, Find<QComboBox>(help(), "cmbhelp"), Qt::Key_unknown,
                                QString(c), {});
        }
        QTest::keyClick(Find<QComboBox>(help(), "cmbhelp"), Qt::Key_Return);
        QTest::keyClick(Find<QComboBox>(help(), "cmbhelp"), Qt::Key_Tab);

        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(), QStringLiteral("【定数】"));
        // By default an editable combo box answers Enter by going to a matching entry or adding
        // the text as a new one. The unchanged count rules out the second, and the checks below
        // rule out a search.
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->count(), entries);
        QCOMPARE(probe.seen.size(), 0);
        QCOMPARE(scroll(), scrolled);
        QCOMPARE(box().textCursor().position(), position);
        QCOMPARE(box().selectionLength(), 0);
    }

    void selection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("length");
        // What the text cursor itself returns, with U+2029 wherever the selection crosses from one
        // paragraph of the box to the next. The column after it holds the same stretch in the help
        // text's own characters.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");

        // The lines before 【定数】 take 4, 6, 4 and 7 characters with their CR LF, which makes 21.
        QTest::newRow("worked example")
            << Lines({"目次", "【概要】", "本文", "【使い方】", "【定数】"}) << qsizetype(21)
            << qsizetype(4) << "【定数】"
            << "【定数】";
        // The selection starts after 前 and its CR LF, at 3, and covers 6 characters of the help
        // text but only 5 in the box, where one separator stands for CR LF.
        QTest::newRow("over a line end the help text holds CR LF")
            << Lines({"前", "【上", "下】"}) << qsizetype(3) << qsizetype(6)
            << QStringLiteral("【上\u2029下】") << "【上\r\n下】";
        QTest::newRow("a lone LF is one character in both")
            << Lines({"a\nb【x】"}) << qsizetype(3) << qsizetype(3) << "【x】"
            << "【x】";
        // Each line end is two characters in the help text and one in the box, so after 5000 of
        // them the two positions lie 5000 apart.
        QTest::newRow("far down, after thousands of line ends")
            << Lines(Body(5000) << "前【末】") << Lines(Body(5000)).size() + 1 << qsizetype(3)
            << "【末】"
            << "【末】";
        const QString unbroken(1000000, u'x');
        QTest::newRow("far into a line of 1 MB without a break")
            << Lines({"前", unbroken + "【末】"}) << qsizetype(3 + unbroken.size()) << qsizetype(3)
            << "【末】"
            << "【末】";
        // A line longer than the box's paragraphs is cut into several: after the last blank
        // near the cut, else at the cut; the help text holds no separator there.
        const QString words = QStringLiteral("ab ").repeated(2000);
        // Offset 4093 in the line is a b, since 4093 is 3 times 1364 plus 1, and the blank follows
        // at 4094. The cut comes right after that blank, so the first paragraph holds 4095
        // characters.
        QTest::newRow("over the cut of a long line after a blank")
            << Lines({"前", words + "【末】"}) << qsizetype(3 + 4093) << qsizetype(4)
            << QStringLiteral("b \u2029ab") << "b ab";
        QTest::newRow("after the cut of a long line")
            << Lines({"前", words + "【末】"}) << qsizetype(3 + words.size()) << qsizetype(3)
            << "【末】"
            << "【末】";
        const QString letters = QString(9000, u'x') + QStringLiteral("【末】");
        // With no blank to cut after, the first paragraph takes 4096 characters. Starting at 4094,
        // two of the four selected letters lie before the cut and two after it.
        QTest::newRow("over the cut of a long line without a blank")
            << Lines({"前", letters}) << qsizetype(3 + 4094) << qsizetype(4)
            << QStringLiteral("xx\u2029xx") << "xxxx";
        // Corrections in both directions meet here: each of the two line ends is one character
        // longer in the help text, while each of the two cuts adds a separator that only the box
        // has.
        QTest::newRow("after two cuts and a line end")
            << Lines({"前", letters, "【次】"}) << qsizetype(3 + letters.size() + 2) << qsizetype(3)
            << "【次】"
            << "【次】";
        QTest::newRow("a length that is not positive leaves the selection empty")
            << Lines({"目次", "【概要】"}) << qsizetype(4) << qsizetype(-2) << ""
            << "";
    }
    void selection()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, length);
        QFETCH(QString, shown);
        QFETCH(QString, selected);

        open(text);
        box().select(start, length);
        QCOMPARE(box().textCursor().selectedText(), shown);
        QCOMPARE(box().selectedText(), selected);
        QCOMPARE(box().selectionStart(), start);
        // Compared with the expected text and not with the length asked for, as that may be
        // negative.
        QCOMPARE(box().selectionLength(), selected.size());
    }

    // A text with a stretch that has no place to break is wrapped anywhere, which lays it out
    // in linear time; every other text keeps breaking its lines between words.
    void wrap_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("wrap");
        const QString ordinary = Lines({"lorem ipsum dolor sit amet, consectetur adipiscing"});
        const QString unbroken = Lines({"前", QString(1000000, u'x')});
        QTest::newRow("ordinary text")
            << QStringList{ordinary} << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("a line of 1 MB without a break")
            << QStringList{unbroken} << int(QTextOption::WrapAnywhere);
        // The mode has to be chosen anew at each fill, or the wrapping set for the unbroken line
        // would stay on for the ordinary text.
        QTest::newRow("ordinary text after such a line")
            << QStringList{unbroken, ordinary} << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    void wrap()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, wrap);
        // Fills the same window with one text after the other; only the state after the last one
        // is checked.
        for (const QString &text : texts)
            open(text);
        QCOMPARE(int(box().wordWrapMode()), wrap);
        QCOMPARE(box().helpText(), texts.last());
    }

    void textBoxCanBeReadButNotChanged()
    {
        const QString text = Lines({"一行目", "二行目"});
        open(text);
        box().setFocus();
        // Puts the insertion point at the very start, from where the Down key below leads to the
        // start of the second line.
        box().select(0, 0);
        QTest::keyClicks(&box(), "abc");
        QTest::keyClick(&box(), Qt::Key_Delete);
        // The box gives each CR LF as a single line feed, and neither the letters nor Delete have
        // left a trace.
        QCOMPARE(box().toPlainText(), QStringLiteral("一行目\n二行目\n"));
        QTest::keyClick(&box(), Qt::Key_Down);
        QTest::keyClick(&box(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box().selectedText(), QStringLiteral("二行目"));
        // Three characters and CR LF come before the second line, so it starts at 5 in the help
        // text, though at 4 in the box.
        QCOMPARE(box().selectionStart(), qsizetype(5));
    }

    void tabOrderRunsFromTheListToTheTextToClose()
    {
        open(LongText());
        Find<QComboBox>(help(), "cmbhelp")->setFocus();
        QTest::keyClick(Find<QComboBox>(help(), "cmbhelp"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &box());
        // Tab must move the focus on from the text box and not be taken as input there.
        QTest::keyClick(&box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(help(), "cmdclose"));
    }

    void closeHidesAndKeepsTheContents()
    {
        const QString text = LongText();
        open(text);
        pick(2);
        const int position = box().textCursor().position();
        QTest::mouseClick(Find<QPushButton>(help(), "cmdclose"), Qt::LeftButton);
        // Closing only hides the window. The text, list, chosen entry and insertion point stay as
        // they were, and the checks below read them from the hidden window.
        QVERIFY(!help().isVisible());
        QCOMPARE(box().helpText(), text);
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->count(), 8);
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(), QStringLiteral("【近く】"));
        QCOMPARE(box().textCursor().position(), position);
    }
};

WETRA_GUITEST_MAIN(TestHelpWindow)
#include "tst_frmhelp.moc"
