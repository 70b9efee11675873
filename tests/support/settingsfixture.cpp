#include "settingsfixture.h"

#include "guitest.h"

#include <QDir>
#include <QFile>

SettingsFixture::SettingsFixture(GuiTestEnvironment &environment) : cases_(environment.path()) {}

void SettingsFixture::RestoreDirectory()
{
    QFile::setPermissions(QStringLiteral("."),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SettingsFixture::stop()
{
    running_.stop();
    QCOMPARE(running_.ended(), 0);
}

void SettingsFixture::nextTick()
{
    QVERIFY(running_.nextTick());
}

void SettingsFixture::WriteFile(const QByteArray &bytes, const QString &name)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray SettingsFixture::FileBytes()
{
    QFile file(QStringLiteral("wetra.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QStringList SettingsFixture::Entries()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
