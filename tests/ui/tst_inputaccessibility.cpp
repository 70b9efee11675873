#include "appforms.h"
#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmteisuu.h"
#include "guitest.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

enum class Window
{
    Main,
    Compact,
    Constants,
};

QWidget &WindowOf(AppForms &forms, Window window)
{
    switch (window) {
    case Window::Main:
        return forms.mainWindow();
    case Window::Compact:
        return forms.compactWindow();
    case Window::Constants:
        break;
    }
    return forms.constantsDialog();
}

} // namespace

Q_DECLARE_METATYPE(Window)

// What a screen reader is given of the program's inputs: each input's whole value, also when it
// reads it a run of text attributes at a time, as Orca does to split a line by language (Qt's own
// interface gives every character a run that ends where it starts, and the value was spoken one
// character short); and an answer to every question about its text (Qt's own never returns from
// the word or sentence at the text's end, where the insertion point stands after typing).
class TestInputAccessibility : public QObject
{
    Q_OBJECT

public:
    TestInputAccessibility(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    std::unique_ptr<AppForms> forms_;

    QAccessibleTextInterface *textOf(Window window, const char *name, const QString &value)
    {
        auto *input = Find<QLineEdit>(WindowOf(*forms_, window), name);
        input->setText(value);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
        return accessible ? accessible->textInterface() : nullptr;
    }

    // The text read as a screen reader reads it: from the first character, a run of attributes
    // at a time, each from where the last one ended (at least one character on).
    static QString ReadByAttributeRuns(QAccessibleTextInterface &text)
    {
        QString read;
        const int count = text.characterCount();
        for (int offset = 0; offset < count;) {
            int start = -1;
            int end = -1;
            text.attributes(offset, &start, &end);
            if (start > offset || end <= offset)
                return read;
            read += text.text(offset, end);
            offset = end;
        }
        return read;
    }

private Q_SLOTS:
    void init()
    {
        forms_ = std::make_unique<AppForms>([] {});
    }
    void cleanup() { forms_.reset(); }

    void wholeValueByAttributeRuns_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::newRow("main dry bulb, two digits") << Window::Main << "txtkankyu"
                                                   << "25";
        QTest::newRow("main wet bulb, one digit") << Window::Main << "txtshittukyu"
                                                  << "5";
        QTest::newRow("main wet bulb, negative") << Window::Main << "txtshittukyu"
                                                 << "-6.5";
        QTest::newRow("main, full-width digits") << Window::Main << "txtkankyu"
                                                 << "２５．５";
        QTest::newRow("compact dry bulb") << Window::Compact << "txtkankyu"
                                          << "30";
        QTest::newRow("compact wet bulb, empty") << Window::Compact << "txtshittukyu"
                                                 << "";
        QTest::newRow("constants dialog, pressure") << Window::Constants << "txthoseikiatsu"
                                                    << "1007";
        QTest::newRow("constants dialog, constant") << Window::Constants << "txtkanshitsuteisuu"
                                                    << "0.000662";
    }
    void wholeValueByAttributeRuns()
    {
        QFETCH(Window, window);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QAccessibleTextInterface *text = textOf(window, qPrintable(input), value);
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(value.size()));
        QCOMPARE(ReadByAttributeRuns(*text), value);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
            Find<QLineEdit>(WindowOf(*forms_, window), qPrintable(input)));
        QCOMPARE(accessible->text(QAccessible::Value), value);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->editableTextInterface());
    }

    // Every boundary, every offset from the text's end (-1) through the last, before, at and
    // after: each question returns. At the end the word and the sentence are the last ones.
    void everyQuestionAboutTheTextReturns_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("atTheEnd");
        QTest::newRow("word of one") << "25" << int(QAccessible::WordBoundary) << "25";
        QTest::newRow("last of two words") << "25 20" << int(QAccessible::WordBoundary) << "20";
        QTest::newRow("sentence") << "0.000662" << int(QAccessible::SentenceBoundary) << "0.000662";
        QTest::newRow("character") << "25" << int(QAccessible::CharBoundary) << "";
        QTest::newRow("line") << "1007" << int(QAccessible::LineBoundary) << "1007";
    }
    void everyQuestionAboutTheTextReturns()
    {
        QFETCH(QString, value);
        QFETCH(int, boundary);
        QFETCH(QString, atTheEnd);
        QAccessibleTextInterface *text = textOf(Window::Main, "txtkankyu", value);
        QVERIFY(text);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        int start = 0;
        int end = 0;
        for (int offset = -1; offset <= int(value.size()); ++offset) {
            text->textBeforeOffset(offset, type, &start, &end);
            text->textAtOffset(offset, type, &start, &end);
            text->textAfterOffset(offset, type, &start, &end);
        }
        QCOMPARE(text->textAtOffset(int(value.size()), type, &start, &end), atTheEnd);
        QCOMPARE(text->textAtOffset(-1, type, &start, &end), atTheEnd);
    }
};

WETRA_GUITEST_MAIN(TestInputAccessibility)
#include "tst_inputaccessibility.moc"
