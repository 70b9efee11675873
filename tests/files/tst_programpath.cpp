#include "filekinds.h"
#include "programpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy of this test started with this variable set prints where it thinks it runs, and ends.
const char PrintVariable[] = "WETRA_PRINT_EXECUTABLE";
// With this one set as well, it first waits for a line on its standard input: its file can be
// replaced before it asks.
const char WaitVariable[] = "WETRA_WAIT_BEFORE_ASKING";

// Writes a copy of this very program to path.
bool CopyOfThisProgram(const QByteArray &path)
{
    QFile self(QCoreApplication::applicationFilePath());
    if (!self.open(QIODevice::ReadOnly))
        return false;
    const QByteArray program = self.readAll();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, program.constData(), size_t(program.size())) == program.size();
    return ::close(fd) == 0 && written;
}

} // namespace

// The executable's place comes from the kernel as bytes, so a directory whose name is not UTF-8
// still names the help file's directory exactly.
class TestProgramPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thisProgram()
    {
        QCOMPARE(ExecutablePath(), QFile::encodeName(QCoreApplication::applicationFilePath()));
        QCOMPARE(DirectoryOf(ExecutablePath()),
                 QFile::encodeName(QCoreApplication::applicationDirPath()));
        QCOMPARE(ExecutableBaseNameOf(ExecutablePath()), QByteArray("tst_programpath"));
    }

    void parts_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("directory");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << QByteArray("/opt/wetra/wetra") << QByteArray("/opt/wetra")
                               << QByteArray("wetra");
        QTest::newRow("in the root")
            << QByteArray("/wetra") << QByteArray("/") << QByteArray("wetra");
        QTest::newRow("Shift-JIS directory")
            << "/home/u/" + ShiftJisDirectory + "/wetra"
            << "/home/u/" + ShiftJisDirectory << QByteArray("wetra");
        QTest::newRow("no directory")
            << QByteArray("wetra") << QByteArray(".") << QByteArray("wetra");
    }
    void parts()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, directory);
        QFETCH(QByteArray, name);
        QCOMPARE(DirectoryOf(path), directory);
        QCOMPARE(FileNameOf(path), name);
    }

    // A copy of this very program in a Shift-JIS-named directory reports that directory's bytes
    // and its own name.
    void shiftJisDirectory()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray directory = QFile::encodeName(home.path()) + '/' + ShiftJisDirectory;
        QCOMPARE(::mkdir(directory.constData(), 0755), 0);
        const QByteArray copy = directory + "/wetra.exe";
        QVERIFY(CopyOfThisProgram(copy));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(PrintVariable, "1");
        child.setProcessEnvironment(environment);
        // Started through a link with a plain name, so the program's own name cannot leak in.
        const QByteArray link = QFile::encodeName(home.path()) + "/start";
        QCOMPARE(::symlink(copy.constData(), link.constData()), 0);
        child.start(QFile::decodeName(link), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray printed = child.readAllStandardOutput();
        RemoveTree(directory);
        QCOMPARE(printed, directory + '\n' + "wetra\n");
    }

    void fileChangedWhileRunning_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced, as an upgrade does") << QByteArray("wetra") << "replace";
        QTest::newRow("removed") << QByteArray("wetra") << "remove";
        QTest::newRow("a file really named so, left alone")
            << QByteArray("wetra (deleted)") << "none";
    }
    // The kernel names a running program's replaced or removed file "PATH (deleted)"; the
    // program still finds its place, and the help file, as it was started.
    void fileChangedWhileRunning()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, change);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray directory = QFile::encodeName(home.path());
        const QByteArray program = directory + '/' + name;
        QVERIFY(CopyOfThisProgram(program));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(PrintVariable, "1");
        environment.insert(WaitVariable, "1");
        child.setProcessEnvironment(environment);
        child.start(QFile::decodeName(program), {});
        QVERIFY(child.waitForStarted(30000));
        // Started means executed: its file can now go without taking the program with it.
        if (change != u"none")
            QCOMPARE(::unlink(program.constData()), 0);
        if (change == u"replace")
            QVERIFY(CopyOfThisProgram(program));
        child.write("\n");
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), directory + '\n' + name + '\n');
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(PrintVariable)) {
        if (qEnvironmentVariableIsSet(WaitVariable))
            std::getchar();
        const QByteArray path = ExecutablePath();
        std::printf("%s\n%s\n", DirectoryOf(path).constData(),
                    ExecutableBaseNameOf(path).constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestProgramPath test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programpath.moc"
