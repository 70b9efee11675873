#include "casedirectories.h"
#include "diskfull.h"
#include "filekinds.h"
#include "filesave.h"
#include "missingfacility.h"
#include "unprivileged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>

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
            QCOMPARE(SaveFileBytes("store/wetra.dat", NewContent), saved);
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
