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

// The help text of the file at path; nothing when it cannot be read. A file over the bound
// counts as one that cannot be read: it is no help text, and a text cut at an arbitrary byte
// would be shown as if it were whole. A read that fails part-way keeps what came before.
std::optional<QString> ReadHelpText(const QByteArray &path)
{
    const RegularFileRead read = ReadRegularFile(path, MaxHelpFileBytes);
    if (!read.readable || read.overBound)
        return std::nullopt;
    return HelpTextFromFile(read.bytes);
}

// Names the program's file as it is on this system ("wetra"; "wetra.exe" only where it is).
void ReportMissingHelpFile(const QString &helpFileName, const QString &programFileName)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                    helpFileName + QStringLiteral(" が ") + programFileName +
                        QStringLiteral(" と同じディレクトリに見つかりません。"),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

std::optional<QString> ReadHelpFile()
{
    return ReadHelpFile(ExecutablePath());
}

std::optional<QString> ReadHelpFile(const QByteArray &executablePath)
{
    // The executable, with symlinks resolved, names the help file and holds it; the current
    // directory plays no part. Its path stays bytes until it is shown.
    const QByteArray baseName = ExecutableBaseNameOf(executablePath);
    const QByteArray helpFileName = baseName + ".txt";
    std::optional<QString> helpText =
        ReadHelpText(DirectoryOf(executablePath) + '/' + helpFileName);
    if (!helpText)
        ReportMissingHelpFile(QFile::decodeName(helpFileName),
                              QFile::decodeName(FileNameOf(executablePath)));
    return helpText;
}
