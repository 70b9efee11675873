#include "helpcommand.h"

#include "helptext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The title of the program's message boxes.
const QString ApplicationTitle = QStringLiteral("wetra");

// The help text of the file at path; nothing when it cannot be opened. A read that fails
// part-way keeps what came before the failure.
std::optional<QString> ReadHelpText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return HelpTextFromFile(file.readAll());
}

void ReportMissingHelpFile(const QString &helpFileName, const QString &programName)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                    helpFileName + QStringLiteral(" が ") + programName +
                        QStringLiteral(".exe と同じディレクトリに見つかりません。"),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

std::optional<QString> ReadHelpFile()
{
    // The running executable, with symlinks resolved, names the help file and holds it; the
    // current directory plays no part.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString programName = program.completeBaseName();
    const QString helpFileName = programName + QStringLiteral(".txt");
    std::optional<QString> helpText = ReadHelpText(program.absoluteDir().filePath(helpFileName));
    if (!helpText)
        ReportMissingHelpFile(helpFileName, programName);
    return helpText;
}
