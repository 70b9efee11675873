#include "helpfile.h"

#include "controls.h"
#include "frmhelp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString HelpFile::Path()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absoluteDir().filePath(program.completeBaseName() + QStringLiteral(".txt"));
}

void HelpFile::Write(const QByteArray &bytes)
{
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void HelpFile::Remove()
{
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(Path());
    QFile::remove(Path() + QStringLiteral(".target"));
    QDir().rmdir(Path());
}

QStringList HelpFile::Entries(const frmhelp &window)
{
    const auto *list = Find<QComboBox>(window, "cmbhelp");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}
