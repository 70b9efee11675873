#include "helpcommand.h"

#include "helptext.h"
#include "programpath.h"
#include "regularfile.h"

#include <QFile>
#include <QMessageBox>

namespace {

// The title of the program's message boxes.
const QString ApplicationTitle = QStringLiteral("wetra");

// Far above any real help text (the program's own is a few kilobytes; the format was made for
// texts of 32,767 characters), and low enough that a wrong file in its place, a log or a disk
// image, cannot freeze the window or hold gigabytes while the help window lives.
constexpr qint64 MaxHelpFileBytes = 10 << 20;

// What reading the help file came to: its text, or which message the user gets.
struct HelpRead
{
    std::optional<QString> text;
    bool overBound = false;
};

// The help text of the file at path. A file over the bound is not shown: it is no help text,
// and a text cut at an arbitrary byte would be shown as if it were whole.
HelpRead ReadHelpText(const QByteArray &path)
{
    const RegularFileRead read = ReadRegularFile(path, MaxHelpFileBytes);
    if (!read.readable || read.overBound)
        return {std::nullopt, read.readable && read.overBound};
    return {HelpTextFromFile(read.bytes)};
}

// Owned by the window the command was chosen in, so that the window manager keeps the box above
// it, also when that window is always on top.
void ShowMessage(const QString &text, QWidget *owner)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Names the program's file as it is on this system ("wetra"; "wetra.exe" only where it is).
void ReportMissingHelpFile(const QString &helpFileName, const QString &programFileName,
                           QWidget *owner)
{
    ShowMessage(helpFileName + QStringLiteral(" が ") + programFileName +
                    QStringLiteral(" と同じディレクトリに見つかりません。"),
                owner);
}

// The file is there: "not found" would send the user looking for it.
void ReportOversizedHelpFile(const QString &helpFileName, QWidget *owner)
{
    ShowMessage(helpFileName + QStringLiteral(" は 10 MiB を超えるため開けません。"), owner);
}

} // namespace

std::optional<QString> ReadHelpFile(QWidget *owner)
{
    return ReadHelpFile(ExecutablePath(), owner);
}

std::optional<QString> ReadHelpFile(const QByteArray &executablePath, QWidget *owner)
{
    // The executable, with symlinks resolved, names the help file and holds it; the current
    // directory plays no part. Its path stays bytes until it is shown.
    const QByteArray baseName = ExecutableBaseNameOf(executablePath);
    const QByteArray helpFileName = baseName + ".txt";
    HelpRead read = ReadHelpText(DirectoryOf(executablePath) + '/' + helpFileName);
    if (read.overBound)
        ReportOversizedHelpFile(QFile::decodeName(helpFileName), owner);
    else if (!read.text)
        ReportMissingHelpFile(QFile::decodeName(helpFileName),
                              QFile::decodeName(FileNameOf(executablePath)), owner);
    return std::move(read.text);
}
