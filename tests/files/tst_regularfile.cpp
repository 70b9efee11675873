#include "casedirectories.h"
#include "filekinds.h"
#include "regularfile.h"
#include "unprivileged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Only a regular file is read, nothing in a file's place can make the read block or run on, and
// a path's bytes reach the kernel as they are.
class TestRegularFile : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    CaseDirectories cases_{home_.path()};

private Q_SLOTS:
    // Every case in a fresh current directory of its own, reached by relative names.
    void init()
    {
        QVERIFY(home_.isValid());
        cases_.enterNext();
    }
    void cleanupTestCase() { cases_.removeAll(); }

    void kinds_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("readable");
        const FileKind kinds[] = {FileKind::Regular,   FileKind::Fifo, FileKind::Socket,
                                  FileKind::Directory, FileKind::Zero, FileKind::Null,
                                  FileKind::Missing};
        for (const FileKind kind : kinds) {
            const bool readable = kind == FileKind::Regular;
            if (kind != FileKind::Zero && kind != FileKind::Null)
                QTest::addRow("%s", FileKindName(kind)) << kind << false << readable;
            QTest::addRow("link to %s", FileKindName(kind)) << kind << true << readable;
        }
    }
    // A FIFO without a writer would block an ordinary open for good, and a device would be read
    // without end; neither counts as a file.
    void kinds()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, link);
        QFETCH(bool, readable);
        const QByteArray content("1013\r\n0.0008\r\nFalse\r\n");
        MakeFileKind("wetra.dat", kind, link, content);
        const RegularFileRead read = ReadRegularFile("wetra.dat", 1 << 20);
        QCOMPARE(read.readable, readable);
        QCOMPARE(read.bytes, readable ? content : QByteArray());
        QVERIFY(!read.overBound);
    }

    void devicesByTheirOwnPath_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("/dev/zero") << QByteArray("/dev/zero");
        QTest::newRow("/dev/null") << QByteArray("/dev/null");
        QTest::newRow("/dev/full") << QByteArray("/dev/full");
    }
    void devicesByTheirOwnPath()
    {
        QFETCH(QByteArray, path);
        const RegularFileRead read = ReadRegularFile(path, 1 << 20);
        QVERIFY(!read.readable);
        QVERIFY(read.bytes.isEmpty());
    }

    // A regular file whose read fails with EIO is as unreadable as one that cannot be opened,
    // so that no save replaces the whole file with the part read before the error.
    void readErrorMakesTheFileUnreadable()
    {
        struct stat status
        {
        };
        QCOMPARE(::stat("/proc/self/mem", &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        const RegularFileRead read = ReadRegularFile("/proc/self/mem", 1 << 20);
        QVERIFY(!read.readable);
    }

    void bound_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("overBound");
        QTest::newRow("empty file") << 0 << 10 << false;
        QTest::newRow("one below the bound") << 9 << 10 << false;
        QTest::newRow("exactly the bound") << 10 << 10 << false;
        QTest::newRow("one over the bound") << 11 << 10 << true;
        QTest::newRow("far over the bound") << (3 << 20) << 1000 << true;
        QTest::newRow("larger than one read, within the bound")
            << (1 << 20) + 7 << (2 << 20) << false;
        QTest::newRow("bound of zero") << 5 << 0 << true;
    }
    // Over the bound the caller gets the first bound bytes and is told there was more.
    void bound()
    {
        QFETCH(int, size);
        QFETCH(int, bound);
        QFETCH(bool, overBound);
        QByteArray content(size, '\0');
        for (int i = 0; i < size; ++i)
            content[i] = char('a' + i % 26);
        MakeFileKind("big", FileKind::Regular, false, content);
        const RegularFileRead read = ReadRegularFile("big", bound);
        QVERIFY(read.readable);
        QCOMPARE(read.overBound, overBound);
        QCOMPARE(read.bytes, content.left(bound));
    }

    void pathBytes_data()
    {
        QTest::addColumn<bool>("asCurrentDirectory");
        QTest::newRow("inside a Shift-JIS-named directory") << false;
        QTest::newRow("Shift-JIS-named current directory") << true;
    }
    // The bytes 90 DD 92 E8 are no UTF-8: a name decoded on the way would miss the file.
    void pathBytes()
    {
        QFETCH(bool, asCurrentDirectory);
        QCOMPARE(::mkdir(ShiftJisDirectory.constData(), 0755), 0);
        MakeFileKind(ShiftJisDirectory + "/wetra.dat", FileKind::Regular, false, "1000\r\n");
        if (asCurrentDirectory)
            QCOMPARE(::chdir(ShiftJisDirectory.constData()), 0);
        const QByteArray path = asCurrentDirectory ? "wetra.dat" : ShiftJisDirectory + "/wetra.dat";
        const RegularFileRead read = ReadRegularFile(path, 100);
        QVERIFY(read.readable);
        QCOMPARE(read.bytes, QByteArray("1000\r\n"));
    }

    void linkOwners_data()
    {
        QTest::addColumn<bool>("unprivileged");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<bool>("followed");
        QTest::newRow("root follows its own link") << false << 0u << true;
        QTest::newRow("root refuses uid 65534's link") << false << uint(Unprivileged::Uid) << false;
        QTest::newRow("uid 65534 follows its own link") << true << uint(Unprivileged::Uid) << true;
        QTest::newRow("uid 65534 follows root's link") << true << 0u << true;
        QTest::newRow("uid 65534 refuses another user's link")
            << true << uint(Unprivileged::Uid - 1) << false;
    }
    // With Links::OwnOnly a link is followed when it belongs to the reader or to root, who
    // made the system's links: for root the two are one, so each clause is also read by
    // uid 65534. The target is readable by everyone, so only the link's owner decides.
    void linkOwners()
    {
        QFETCH(bool, unprivileged);
        QFETCH(uint, owner);
        QFETCH(bool, followed);
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can give a link to another user");
        const QByteArray content("1013\r\n");
        MakeFileKind("target", FileKind::Regular, false, content);
        QCOMPARE(::chmod("target", 0644), 0);
        QCOMPARE(::symlink("target", "wetra.dat"), 0);
        if (unprivileged)
            Unprivileged::HandOver(QDir::currentPath());
        QCOMPARE(::lchown("wetra.dat", owner, owner), 0);
        const auto check = [&] {
            QCOMPARE(LinkIsOwn("wetra.dat"), followed);
            const RegularFileRead read = ReadRegularFile("wetra.dat", 100, Links::OwnOnly);
            QCOMPARE(read.readable, followed);
            QCOMPARE(read.bytes, followed ? content : QByteArray());
        };
        if (unprivileged)
            Unprivileged::Run(check);
        else
            check();
    }

    // A file its owner may not read is no file to read, also when the tests run as root.
    void unreadable()
    {
        MakeFileKind("wetra.dat", FileKind::Regular, false, "1013\r\n");
        QCOMPARE(::chmod("wetra.dat", 0200), 0);
        Unprivileged::HandOver(QDir::currentPath());
        Unprivileged::Run([] {
            const RegularFileRead read = ReadRegularFile("wetra.dat", 100);
            QVERIFY(!read.readable);
            QVERIFY(read.bytes.isEmpty());
        });
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
