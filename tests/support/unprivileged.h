#pragma once

#include "missingfacility.h"

#include <QByteArray>
#include <QFile>
#include <QTest>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Permission bits stop only an unprivileged user, and the tests often run as root (CI does).
// Cases about them run their body as uid and gid 65534: as root in a child process that has
// dropped to that user, otherwise in-process, since the test is unprivileged already.
class Unprivileged
{
public:
    static constexpr uid_t Uid = 65534;
    static constexpr gid_t Gid = 65534;

    static bool RunningAsRoot() { return geteuid() == 0; }

    // Gives path and all below it to the unprivileged user and lets that user pass through the
    // directories above it, so the child can reach the test's files. Nothing to do unless root.
    static void HandOver(const QString &path) { HandOver(QFile::encodeName(path)); }
    static void HandOver(const QByteArray &path)
    {
        if (!RunningAsRoot())
            return;
        char resolved[PATH_MAX];
        QVERIFY2(realpath(path.constData(), resolved), path.constData());
        QVERIFY2(ChownTree(resolved), resolved);
        QByteArray up(resolved);
        for (qsizetype slash = up.lastIndexOf('/'); slash > 0; slash = up.lastIndexOf('/')) {
            up.truncate(slash);
            struct stat status
            {
            };
            if (stat(up.constData(), &status) == 0 && !(status.st_mode & S_IXOTH))
                chmod(up.constData(), (status.st_mode & 07777) | S_IXOTH);
        }
    }

    // Runs body as the unprivileged user; its QVERIFY and QCOMPARE count for the running test.
    // Skips only where no unprivileged user can be had, and fails instead under CI=true. True
    // when body ran and passed, so that a test can go on after it.
    static bool Run(const std::function<void()> &body)
    {
        if (!RunningAsRoot()) {
            body();
            return !QTest::currentTestFailed();
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            RunChild(body);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            QTest::qFail("cannot start the part run as uid 65534", __FILE__, __LINE__);
            return false;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == NoUserStatus) {
            MissingFacility::Report("no unprivileged user can be had here (cannot drop to uid "
                                    "65534)",
                                    __FILE__, __LINE__);
            return false;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            QTest::qFail("the part run as uid 65534 failed (its messages are above)", __FILE__,
                         __LINE__);
            return false;
        }
        return true;
    }

private:
    static constexpr int NoUserStatus = 77;

    [[noreturn]] static void RunChild(const std::function<void()> &body)
    {
        if (setgroups(0, nullptr) != 0 || setgid(Gid) != 0 || setuid(Uid) != 0 || geteuid() == 0)
            _exit(NoUserStatus);
        body();
        std::fflush(nullptr);
        // _exit: the parent's temporary directories and test state must not be torn down here.
        _exit(QTest::currentTestFailed() ? 1 : 0);
    }

    static bool ChownTree(const QByteArray &path)
    {
        struct stat status
        {
        };
        if (lstat(path.constData(), &status) != 0 || lchown(path.constData(), Uid, Gid) != 0)
            return false;
        if (!S_ISDIR(status.st_mode))
            return true;
        // Entries as bytes: test directories may have names that are not UTF-8.
        DIR *directory = opendir(path.constData());
        if (!directory)
            return false;
        bool ok = true;
        while (const dirent *entry = readdir(directory)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                ok = ChownTree(path + '/' + name) && ok;
        }
        closedir(directory);
        return ok;
    }
};
