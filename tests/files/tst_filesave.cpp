#include "casedirectories.h"
#include "diskfull.h"
#include "filekinds.h"
#include "filesave.h"
#include "fsyncfault.h"
#include "inidocument.h"
#include "missingfacility.h"
#include "settingsfile.h"
#include "unprivileged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

const QByteArray OldContent("1013\r\n0.0008\r\nFalse\r\n");
const QByteArray NewContent("1007\r\n0.000662\r\nTrue\r\n");

struct stat Status(const QByteArray &path)
{
    struct stat status
    {
    };
    ::stat(path.constData(), &status);
    return status;
}

// The names in the current directory, as bytes: a save must leave nothing beside its file.
QList<QByteArray> Entries()
{
    QList<QByteArray> names;
    DIR *directory = ::opendir(".");
    while (const dirent *entry = directory ? ::readdir(directory) : nullptr)
        if (qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, ".."))
            names << entry->d_name;
    if (directory)
        ::closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

// A store of several groups whose in-place save to a shorter content would leave the old tail.
const QByteArray LongOld("[Option]\nTop=1500\nLeft=3000\nTop2=4500\nLeft2=6000\nZenmen=True\n"
                         "Syukusyo=False\n\n[Other]\nKey=00000000000000000\n");
const QByteArray ShortNew("[Option]\nTop=1200\nLeft=1800\n");

// What a save's step hook does in a child process: end it, or hold it for a while.
SaveStep HookStep = SaveStep::InPlaceLocked;
bool HookEnds = true;
// Where a held child says that it has reached its step, and where it then waits for a byte
// before it goes on; -1 for neither.
int HookReachedFd = -1;
int HookGoFd = -1;

void AtStep(SaveStep step)
{
    if (step != HookStep)
        return;
    if (HookEnds)
        ::_exit(0);
    if (HookReachedFd >= 0 && ::write(HookReachedFd, "", 1) != 1)
        ::_exit(3);
    char byte = 0;
    if (HookGoFd >= 0 && ::read(HookGoFd, &byte, 1) < 0)
        ::_exit(3);
}

// Whether the process sleeps (its wait between two tries of a lock: it has no other) or has
// ended; false after a minute, the limit of a sound run. A process run as another user keeps
// its system calls to itself, so its state tells.
bool SleepsOrEnded(pid_t pid)
{
    for (int i = 0; i < 60000; ++i) {
        const QByteArray stat = ContentOf("/proc/" + QByteArray::number(pid) + "/stat");
        const QByteArray state = stat.mid(stat.lastIndexOf(')') + 2, 1);
        if (state == "S" || state == "Z")
            return true;
        QThread::msleep(1);
    }
    return false;
}

// Runs a save in a child process with the hook set; the child's exit status (0 when the hook
// ended it, 1 when the save came to its end, 2 when it failed).
pid_t SaveInChild(const QByteArray &path, const QByteArray &bytes, SaveStep step, bool ends)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        HookStep = step;
        HookEnds = ends;
        SetSaveStepHook(AtStep);
        ::_exit(SaveFileBytes(path, bytes) ? 1 : 2);
    }
    return child;
}

int ExitStatusOf(pid_t child)
{
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Makes path look as if it were written that many seconds ago.
void Age(const QByteArray &path, int seconds)
{
    const std::time_t then = std::time(nullptr) - seconds;
    const utimbuf times{then, then};
    QCOMPARE(::utime(path.constData(), &times), 0);
}

} // namespace

// A save leaves either the old whole file or the new whole one, keeps who owns the file and who
// may use it, and writes nothing into what is no regular file.
class TestFileSave : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    CaseDirectories cases_{home_.path()};

private Q_SLOTS:
    void init()
    {
        QVERIFY(home_.isValid());
        cases_.enterNext();
    }
    void cleanupTestCase() { cases_.removeAll(); }

    void notAFile_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("link");
        QTest::newRow("fifo") << FileKind::Fifo << false;
        QTest::newRow("link to a fifo") << FileKind::Fifo << true;
        QTest::newRow("socket") << FileKind::Socket << false;
        QTest::newRow("directory") << FileKind::Directory << false;
        QTest::newRow("link to a directory") << FileKind::Directory << true;
        QTest::newRow("link to /dev/null") << FileKind::Null << true;
        QTest::newRow("link to /dev/zero") << FileKind::Zero << true;
    }
    // The save fails and returns at once; the thing is still what it was, the link still a link.
    void notAFile()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, link);
        MakeFileKind("wetra.dat", kind, link);
        const QList<QByteArray> before = Entries();
        const mode_t type = FileType("wetra.dat");
        const mode_t targetType = FileType("wetra.dat.target");
        QVERIFY(!SaveFileBytes("wetra.dat", NewContent));
        QCOMPARE(FileType("wetra.dat"), type);
        QCOMPARE(FileType("wetra.dat.target"), targetType);
        QCOMPARE(Entries(), before);
    }

    void saved_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("link");
        QTest::newRow("no file yet") << FileKind::Missing << false;
        QTest::newRow("an old file") << FileKind::Regular << false;
        QTest::newRow("a link to an old file") << FileKind::Regular << true;
    }
    // The new content is the whole file, and no temporary file is left beside it.
    void saved()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, link);
        MakeFileKind("wetra.dat", kind, link, OldContent);
        const QList<QByteArray> before = Entries();
        QVERIFY(SaveFileBytes("wetra.dat", NewContent));
        QCOMPARE(ContentOf("wetra.dat"), NewContent);
        QCOMPARE(Entries(), before.isEmpty() ? QList<QByteArray>{"wetra.dat"} : before);
        if (link)
            QCOMPARE(FileType("wetra.dat"), mode_t(S_IFLNK));
    }

    // A new file gets the mode any new file gets; an old one keeps its own, odd ones included.
    void modes()
    {
        const mode_t mask = ::umask(022);
        QVERIFY(SaveFileBytes("new", NewContent));
        QCOMPARE(Status("new").st_mode & 07777, mode_t(0644));
        MakeFileKind("old", FileKind::Regular, false, OldContent);
        QCOMPARE(::chmod("old", 0604), 0);
        QVERIFY(SaveFileBytes("old", NewContent));
        QCOMPARE(Status("old").st_mode & 07777, mode_t(0604));
        ::umask(mask);
    }

    // Run as root, a save of someone else's file gives the new file that owner and group.
    void rootKeepsTheOwner()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can replace a file that belongs to someone else");
        MakeFileKind("wetra.dat", FileKind::Regular, false, OldContent);
        QCOMPARE(::chown("wetra.dat", Unprivileged::Uid, Unprivileged::Gid), 0);
        QCOMPARE(::chmod("wetra.dat", 0640), 0);
        QVERIFY(SaveFileBytes("wetra.dat", NewContent));
        const struct stat status = Status("wetra.dat");
        QCOMPARE(status.st_uid, Unprivileged::Uid);
        QCOMPARE(status.st_gid, Unprivileged::Gid);
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        QCOMPARE(ContentOf("wetra.dat"), NewContent);
    }

    // A full disk fails the save and leaves the old file whole, with nothing beside it.
    void diskFull()
    {
        MakeFileKind("wetra.dat", FileKind::Regular, false, OldContent);
        {
            DiskFull full;
            QVERIFY(!SaveFileBytes("wetra.dat", NewContent + NewContent));
        }
        QCOMPARE(ContentOf("wetra.dat"), OldContent);
        QCOMPARE(Entries(), QList<QByteArray>{"wetra.dat"});
    }

    void syncFails_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("beside the file") << false;
        QTest::newRow("in place, in a read-only directory") << true;
    }
    // A sync that reports EIO is a failed save: the new content may never reach the disk. Beside
    // the file, the old file stays as it was and nothing is left next to it.
    void syncFails()
    {
        QFETCH(bool, inPlace);
        QCOMPARE(::mkdir("store", 0755), 0);
        MakeFileKind("store/wetra.dat", FileKind::Regular, false, OldContent);
        if (inPlace)
            QCOMPARE(::chmod("store", 0555), 0);
        Unprivileged::HandOver(QDir::currentPath());
        const auto save = [] {
            FsyncFault::calls = 0;
            FsyncFault::error = EIO;
            const FileSaveResult result = SaveFileBytes("store/wetra.dat", NewContent);
            FsyncFault::error = 0;
            QVERIFY2(FsyncFault::calls > 0, "the save never synced");
            QVERIFY(!result);
            QCOMPARE(result.error, EIO);
        };
        if (inPlace) {
            Unprivileged::Run(save);
        } else {
            save();
            QCOMPARE(ContentOf("store/wetra.dat"), OldContent);
        }
        ::chmod("store", 0755);
        QCOMPARE(QDir(QStringLiteral("store")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("wetra.dat")});
    }

    void killedInPlace_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("fresh");
        QTest::addColumn<SaveStep>("step");
        QTest::addColumn<bool>("saved"); // the file reads as the new content, else the old
        const struct
        {
            const char *name;
            QByteArray old;
            QByteArray fresh;
        } files[] = {{"Wetra.conf", LongOld, ShortNew},
                     {"wetra.dat", QByteArray("1013.25\r\n0.000662\r\nFalse\r\n"), NewContent}};
        const struct
        {
            const char *name;
            SaveStep step;
            bool saved;
        } steps[] = {{"killed with the file locked", SaveStep::InPlaceLocked, false},
                     {"killed after the padded write", SaveStep::InPlaceWritten, true},
                     {"killed after the sync", SaveStep::InPlaceSynced, true},
                     {"killed after the cut", SaveStep::InPlaceTruncated, true}};
        for (const auto &file : files) {
            for (const auto &step : steps)
                QTest::addRow("%s, %s", file.name, step.name)
                    << QByteArray(file.name) << file.old << file.fresh << step.step << step.saved;
        }
    }
    // An in-place save to a shorter content, killed at each of its steps: the file is the old
    // one, or the new one with blank lines after it, never the new one with the old one's tail.
    // Both formats read those blank lines as nothing: the store has the same entries, the
    // settings file the same three lines.
    void killedInPlace()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, fresh);
        QFETCH(SaveStep, step);
        QFETCH(bool, saved);
        const QByteArray path = "store/" + name;
        QCOMPARE(::mkdir("store", 0755), 0);
        MakeFileKind(path, FileKind::Regular, false, old);
        QCOMPARE(::chmod("store", 0555), 0);
        Unprivileged::HandOver(QDir::currentPath());
        Unprivileged::Run([&] {
            QCOMPARE(ExitStatusOf(SaveInChild(path, fresh, step, true)), 0);
            const QByteArray after = ContentOf(path);
            if (!saved) {
                QCOMPARE(after, old);
                return;
            }
            QCOMPARE(after.left(fresh.size()), fresh);
            QCOMPARE(after.mid(fresh.size()), QByteArray(after.size() - fresh.size(), '\n'));
            QCOMPARE(after.size(), step == SaveStep::InPlaceTruncated ? fresh.size() : old.size());
            if (name == "wetra.dat") {
                const SettingsFileLines read = ReadSettingsFile(after);
                const SettingsFileLines want = ReadSettingsFile(fresh);
                QCOMPARE(read.first, want.first);
                QCOMPARE(read.second, want.second);
                QCOMPARE(read.third, want.third);
            } else {
                const IniDocument read = IniDocument::FromBytes(after);
                for (const char *key : {"Top", "Left", "Top2", "Zenmen"})
                    QCOMPARE(read.value("Option", key),
                             IniDocument::FromBytes(fresh).value("Option", key));
            }
            // The next save finds the file whole and leaves it whole.
            QVERIFY(SaveFileBytes(path, fresh));
            QCOMPARE(ContentOf(path), fresh);
        });
        ::chmod("store", 0755);
    }

    // Two in-place saves at once: the second waits for the first to let go of the file, so the
    // file ends as the second's whole content, never the two mixed.
    void inPlaceSavesRacing()
    {
        const QByteArray second = LongOld + "[Third]\nKey=2\n";
        QCOMPARE(::mkdir("store", 0755), 0);
        MakeFileKind("store/Wetra.conf", FileKind::Regular, false, LongOld);
        QCOMPARE(::chmod("store", 0555), 0);
        Unprivileged::HandOver(QDir::currentPath());
        Unprivileged::Run([&] {
            // The first holds the file between its padded write and its cut; the second starts
            // once the first is there, and the first goes on once the second waits for the
            // lock between two tries (or, without a lock, has ended), however slow the machine.
            int reached[2], go[2];
            QCOMPARE(::pipe(reached), 0);
            QCOMPARE(::pipe(go), 0);
            HookReachedFd = reached[1];
            HookGoFd = go[0];
            const pid_t first =
                SaveInChild("store/Wetra.conf", ShortNew, SaveStep::InPlaceWritten, false);
            HookReachedFd = HookGoFd = -1;
            ::close(reached[1]);
            ::close(go[0]);
            char byte = 0;
            QCOMPARE(::read(reached[0], &byte, 1), ssize_t(1));
            ::close(reached[0]);
            // The second stops at no step of its own (an in-place save has no temporary file).
            const pid_t later =
                SaveInChild("store/Wetra.conf", second, SaveStep::TemporaryWritten, false);
            const bool waits = SleepsOrEnded(later);
            QCOMPARE(::write(go[1], "", 1), ssize_t(1));
            ::close(go[1]);
            QVERIFY(waits);
            QCOMPARE(ExitStatusOf(first), 1);
            QCOMPARE(ExitStatusOf(later), 1);
            QCOMPARE(ContentOf("store/Wetra.conf"), second);
        });
        ::chmod("store", 0755);
    }

    void leftovers_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("age"); // seconds
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a save killed before its rename, a minute ago")
            << QByteArray() << 61 << true;
        QTest::newRow("of a save at work now") << QByteArray() << 0 << false;
        QTest::newRow("the user's wetra.dat.bak") << QByteArray("wetra.dat.bak") << 3600 << false;
        QTest::newRow("a name one character short")
            << QByteArray("wetra.dat.0123456789ab") << 3600 << false;
    }
    // Temporary files of the save's own pattern that a killed save left behind go at the next
    // save, once they are a minute old; nothing else beside the file is touched.
    void leftovers()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, age);
        QFETCH(bool, removed);
        MakeFileKind("wetra.dat", FileKind::Regular, false, OldContent);
        if (name.isEmpty()) {
            QCOMPARE(ExitStatusOf(
                         SaveInChild("wetra.dat", NewContent, SaveStep::TemporaryWritten, true)),
                     0);
            const QList<QByteArray> left = Entries();
            QCOMPARE(left.size(), 2);
            name = left.at(0) == "wetra.dat" ? left.at(1) : left.at(0);
        } else {
            MakeFileKind(name, FileKind::Regular, false, OldContent);
        }
        Age(name, age);
        QVERIFY(SaveFileBytes("wetra.dat", NewContent));
        QCOMPARE(ContentOf("wetra.dat"), NewContent);
        const QList<QByteArray> kept{"wetra.dat", name};
        QCOMPARE(Entries(), removed ? QList<QByteArray>{"wetra.dat"} : kept);
    }

    // Run as root, a link that another user planted in the file's place is not followed: the
    // save fails and the file the link leads to stays as it was.
    void foreignLink()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can give a link to another user");
        MakeFileKind("secret", FileKind::Regular, false, OldContent);
        QCOMPARE(::chmod("secret", 0600), 0);
        QCOMPARE(::symlink("secret", "wetra.dat"), 0);
        QCOMPARE(::lchown("wetra.dat", Unprivileged::Uid, Unprivileged::Gid), 0);
        const FileSaveResult result = SaveFileBytes("wetra.dat", NewContent);
        QVERIFY(!result);
        QCOMPARE(result.error, ELOOP);
        QCOMPARE(ContentOf("secret"), OldContent);
        QCOMPARE(FileType("wetra.dat"), mode_t(S_IFLNK));
        // Root's own link is followed.
        QCOMPARE(::lchown("wetra.dat", 0, 0), 0);
        QVERIFY(SaveFileBytes("wetra.dat", NewContent));
        QCOMPARE(ContentOf("secret"), NewContent);
    }

    void pathBytes_data()
    {
        QTest::addColumn<bool>("asCurrentDirectory");
        QTest::newRow("inside a Shift-JIS-named directory") << false;
        QTest::newRow("Shift-JIS-named current directory") << true;
    }
    // A name decoded on the way would put the temporary file under a mangled path.
    void pathBytes()
    {
        QFETCH(bool, asCurrentDirectory);
        QCOMPARE(::mkdir(ShiftJisDirectory.constData(), 0755), 0);
        MakeFileKind(ShiftJisDirectory + "/wetra.dat", FileKind::Regular, false, OldContent);
        if (asCurrentDirectory)
            QCOMPARE(::chdir(ShiftJisDirectory.constData()), 0);
        const QByteArray path = asCurrentDirectory ? "wetra.dat" : ShiftJisDirectory + "/wetra.dat";
        QVERIFY(SaveFileBytes(path, NewContent));
        QCOMPARE(ContentOf(path), NewContent);
    }

    void permissions_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<mode_t>("fileMode");
        QTest::addColumn<mode_t>("directoryMode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("read-only directory, writable file")
            << true << mode_t(0644) << mode_t(0555) << true;
        QTest::newRow("read-only directory, no file")
            << false << mode_t(0) << mode_t(0555) << false;
        QTest::newRow("read-only file") << true << mode_t(0444) << mode_t(0755) << false;
        QTest::newRow("read-only file in a read-only directory")
            << true << mode_t(0444) << mode_t(0555) << false;
    }
    // Permission bits as an unprivileged user meets them. A writable file in a directory that
    // takes no new file is written in place; a read-only file is left as it is.
    void permissions()
    {
        QFETCH(bool, fileExists);
        QFETCH(mode_t, fileMode);
        QFETCH(mode_t, directoryMode);
        QFETCH(bool, saved);
        QCOMPARE(::mkdir("store", 0755), 0);
        if (fileExists) {
            MakeFileKind("store/wetra.dat", FileKind::Regular, false, OldContent);
            QCOMPARE(::chmod("store/wetra.dat", fileMode), 0);
        }
        QCOMPARE(::chmod("store", directoryMode), 0);
        Unprivileged::HandOver(QDir::currentPath());
        Unprivileged::Run([&] {
            QCOMPARE(bool(SaveFileBytes("store/wetra.dat", NewContent)), saved);
            QCOMPARE(ContentOf("store/wetra.dat"), saved        ? NewContent
                                                   : fileExists ? OldContent
                                                                : QByteArray("(none)"));
            if (fileExists)
                QCOMPARE(Status("store/wetra.dat").st_mode & 07777, fileMode);
        });
        ::chmod("store", 0755);
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "tst_filesave.moc"
