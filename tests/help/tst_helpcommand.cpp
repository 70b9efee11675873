#include "appforms.h"
#include "controls.h"
#include "filekinds.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "guitest.h"
#include "helpcommand.h"
#include "helpfile.h"
#include "helptextbox.h"
#include "unprivileged.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// What the message box looked like when it was closed.
struct MessageSeen
{
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    // The window that owns the box: the window manager keeps the box above it.
    const QWidget *owner = nullptr;
};

const QByteArray WorkedExample("目次\r\n【概要】\r\n本文\r\n【使い方】\r\n【定数】\r\n");

} // namespace

// The help menu item: the help file is the one beside the running program, named after it,
// and read afresh on every call; without it a message box names both files.
class TestHelpCommand : public QObject
{
    Q_OBJECT

public:
    TestHelpCommand(GuiTestEnvironment &environment, ModalWatchdog &watchdog)
        : environment_(environment), watchdog_(watchdog)
    {
    }

private:
    GuiTestEnvironment &environment_;
    ModalWatchdog &watchdog_;
    std::unique_ptr<AppForms> forms_;

    static QFileInfo Program() { return QFileInfo(QCoreApplication::applicationFilePath()); }

    frmhelp &help() { return forms_->helpWindow(); }
    QStringList entries() { return HelpFile::Entries(help()); }

    // A file of the help file's name in the current directory, which must play no part.
    QString decoyFile() const
    {
        return QDir(environment_.path()).filePath(Program().completeBaseName() + ".txt");
    }

    void removeHelpFiles()
    {
        HelpFile::Remove();
        QFile::remove(decoyFile());
    }

    // The message names the help file and the program's own file name, whatever it is.
    static void verifyMessage(const MessageSeen &message, const QString &name,
                              const QString &programFile = QString())
    {
        verifyMessageText(message, name + ".txt が " +
                                       (programFile.isEmpty() ? name : programFile) +
                                       " と同じディレクトリに見つかりません。");
    }
    static void verifyMessageText(const MessageSeen &message, const QString &text)
    {
        QVERIFY(message.shown);
        QCOMPARE(message.text, text);
        QCOMPARE(message.title, QStringLiteral("wetra"));
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.modality, Qt::ApplicationModal);
    }

    void verifyWindowKept(bool windowOpen)
    {
        QCOMPARE(help().isVisible(), windowOpen);
        QCOMPARE(entries(), (QStringList{"【概要】", "【使い方】", "【定数】"}));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText(),
                 QString::fromUtf8(WorkedExample));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->selectedText(), QStringLiteral("【概要】"));
    }

    // The menu item as the user chooses it.
    void chooseHelp() { Find<QAction>(forms_->mainWindow(), "mnuhelp")->trigger(); }

    // Chooses help (or runs command in its stead), expecting the message box; records it and
    // presses its OK.
    MessageSeen chooseHelpExpectingMessage(const std::function<void()> &command = {})
    {
        MessageSeen seen;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            seen = {true,        box->text(),           box->windowTitle(), box->standardButtons(),
                    box->icon(), box->windowModality(), box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        watchdog_.ExpectModal(true);
        if (command)
            command();
        else
            chooseHelp();
        watchdog_.ExpectModal(false);
        return seen;
    }

private Q_SLOTS:
    void init()
    {
        removeHelpFiles();
        forms_ = std::make_unique<AppForms>([] {});
    }
    void cleanup()
    {
        forms_.reset();
        removeHelpFiles();
    }

    void fillsAndShowsTheWindowFromTheFileBesideTheProgram()
    {
        HelpFile::Write(WorkedExample);
        QFile decoy(decoyFile());
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("前\r\n【別の見出し】\r\n");
        decoy.close();

        chooseHelp();
        QVERIFY(help().isVisible());
        QVERIFY(!help().parentWidget());
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText(),
                 QString::fromUtf8(WorkedExample));
        QCOMPARE(entries(), (QStringList{"【概要】", "【使い方】", "【定数】"}));
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(), QStringLiteral("【概要】"));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->selectionStart(), qsizetype(21));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->selectionLength(), qsizetype(4));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->selectedText(), QStringLiteral("【定数】"));
    }

    void emptyFileShowsAnEmptyWindow()
    {
        HelpFile::Write("前\r\n【概要】\r\n");
        chooseHelp();
        HelpFile::Write(QByteArray());
        chooseHelp();
        QVERIFY(help().isVisible());
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText(), QString());
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->count(), 0);
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(), QString());
    }

    void choosingHelpTwiceGivesTheSameList()
    {
        HelpFile::Write(WorkedExample);
        chooseHelp();
        chooseHelp();
        QCOMPARE(entries(), (QStringList{"【概要】", "【使い方】", "【定数】"}));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText(),
                 QString::fromUtf8(WorkedExample));
    }

    void editingTheFileChangesTheNextCall()
    {
        HelpFile::Write(WorkedExample);
        chooseHelp();
        frmhelp *window = &help();
        // Shift-JIS this time, and a last line without a line end.
        HelpFile::Write(QByteArray::fromHex("967b95b60d0a8179905694c5817a"));
        chooseHelp();
        QCOMPARE(&help(), window);
        QVERIFY(help().isVisible());
        QCOMPARE(entries(), QStringList{"【新版】"});
        QCOMPARE(Find<QComboBox>(help(), "cmbhelp")->currentText(), QStringLiteral("【新版】"));
        QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText(),
                 QStringLiteral("本文\r\n【新版】\r\n"));
    }

    void unreadableHelpFile_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("link");
        QTest::addColumn<qint64>("size"); // of a regular file
        QTest::addColumn<bool>("windowOpen");
        QTest::newRow("missing, window open") << FileKind::Missing << false << 0LL << true;
        QTest::newRow("missing, window closed") << FileKind::Missing << false << 0LL << false;
        QTest::newRow("a directory") << FileKind::Directory << false << 0LL << true;
        // Opened as a file, a FIFO without a writer would hold the window until one came.
        QTest::newRow("a FIFO") << FileKind::Fifo << false << 0LL << true;
        QTest::newRow("a link to a FIFO") << FileKind::Fifo << true << 0LL << true;
        QTest::newRow("a socket") << FileKind::Socket << false << 0LL << true;
        // Read as a file, it would never end and use up the memory.
        QTest::newRow("a link to /dev/zero") << FileKind::Zero << true << 0LL << true;
    }
    // The help file cannot be read: the message names both files, and the window is left as the
    // last successful call and the user left it.
    void unreadableHelpFile()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, link);
        QFETCH(qint64, size);
        QFETCH(bool, windowOpen);

        HelpFile::Write(WorkedExample);
        chooseHelp();
        Find<HelpTextBox>(help(), "txthelp")->select(4, 4);
        if (!windowOpen)
            Find<QPushButton>(help(), "cmdclose")->click();
        QFile::remove(HelpFile::Path());
        const QByteArray path = QFile::encodeName(HelpFile::Path());
        MakeFileKind(path, kind, link, WorkedExample);
        if (size > 0)
            QCOMPARE(::truncate(path.constData(), size), 0);

        const MessageSeen message = chooseHelpExpectingMessage();
        const QString name = Program().completeBaseName();
        verifyMessage(message, name);
        // Owned by the main window the command was chosen in, not by no window: that would
        // leave it under an always-on-top main window while the program waits for it.
        QCOMPARE(message.owner, &forms_->mainWindow());
        verifyWindowKept(windowOpen);
    }

    void oversizedHelpFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("opens");
        QTest::newRow("at the read bound of 10 MiB") << (10LL << 20) << true;
        QTest::newRow("one byte over the bound") << (10LL << 20) + 1 << false;
        QTest::newRow("a gigabyte") << (1LL << 30) << false;
    }
    // A help file over the bound is there: the message says it is too large, not missing, and
    // the window keeps what it showed.
    void oversizedHelpFile()
    {
        QFETCH(qint64, size);
        QFETCH(bool, opens);
        HelpFile::Write(WorkedExample);
        chooseHelp();
        Find<HelpTextBox>(help(), "txthelp")->select(4, 4);
        const QByteArray path = QFile::encodeName(HelpFile::Path());
        QCOMPARE(::truncate(path.constData(), size), 0);
        if (opens) {
            chooseHelp();
            // The text, then the NUL bytes up to the bound as one more line, ended by CR LF.
            QCOMPARE(Find<HelpTextBox>(help(), "txthelp")->helpText().size(),
                     QString::fromUtf8(WorkedExample).size() + size - WorkedExample.size() + 2);
            return;
        }
        const MessageSeen message = chooseHelpExpectingMessage();
        verifyMessageText(message,
                          Program().completeBaseName() + ".txt は 10 MiB を超えるため開けません。");
        verifyWindowKept(true);
    }

    // Permission bits as an unprivileged user meets them: a help file it may not read.
    void helpFileWithoutReadPermission()
    {
        const QByteArray directory = QFile::encodeName(environment_.path()) + "/program";
        QCOMPARE(::mkdir(directory.constData(), 0755), 0);
        MakeFileKind(directory + "/wetra.txt", FileKind::Regular, false, WorkedExample);
        QCOMPARE(::chmod((directory + "/wetra.txt").constData(), 0200), 0);
        Unprivileged::HandOver(directory);
        Unprivileged::Run([&] {
            const MessageSeen message =
                chooseHelpExpectingMessage([&] { QVERIFY(!ReadHelpFile(directory + "/wetra")); });
            verifyMessage(message, QStringLiteral("wetra"));
        });
    }

    void shiftJisProgramDirectory_data()
    {
        QTest::addColumn<bool>("helpFilePresent");
        QTest::newRow("help file beside the program") << true;
        QTest::newRow("no help file beside the program") << false;
    }
    // A program unpacked from a Windows archive into a folder named 設定 in Shift-JIS: the help
    // file beside it is found, and without it the message still names both files.
    void shiftJisProgramDirectory()
    {
        QFETCH(bool, helpFilePresent);
        const QByteArray directory = QFile::encodeName(environment_.path()) + '/' +
                                     ShiftJisDirectory + (helpFilePresent ? "1" : "2");
        QCOMPARE(::mkdir(directory.constData(), 0755), 0);
        const QByteArray program = directory + "/wetra";
        if (helpFilePresent) {
            MakeFileKind(directory + "/wetra.txt", FileKind::Regular, false, WorkedExample);
            QCOMPARE(ReadHelpFile(program), std::optional(QString::fromUtf8(WorkedExample)));
        } else {
            verifyMessage(chooseHelpExpectingMessage([&] { QVERIFY(!ReadHelpFile(program)); }),
                          QStringLiteral("wetra"));
        }
        RemoveTree(directory);
    }

    // A program file with an extension is named as it is, the help file without it.
    void programFileNamedWithItsExtension()
    {
        const QByteArray directory = QFile::encodeName(environment_.path()) + "/extension";
        QCOMPARE(::mkdir(directory.constData(), 0755), 0);
        verifyMessage(
            chooseHelpExpectingMessage([&] { QVERIFY(!ReadHelpFile(directory + "/wetra.bin")); }),
            QStringLiteral("wetra"), QStringLiteral("wetra.bin"));
        RemoveTree(directory);
    }
};

WETRA_GUITEST_MAIN(TestHelpCommand)
#include "tst_helpcommand.moc"
