#pragma once

#include <QByteArray>
#include <QList>

struct stat;

// The lock beside the preferences store ("Wetra.conf.lock"), so that two instances of the
// program never save the store at the same moment and the last one to exit has its say. Its
// first three lines are those of the format Qt's settings library uses (process id, application
// name, host name); after them come the holder's boot id, PID namespace, start time and a random
// token, so that a process id reused, or the same id in another PID namespace (every container's
// first process is 1), is never taken for the holder.
//
// A holder makes the lock whole beside its place and links it there, so no lock without its
// content is ever seen, and holds an flock on it for as long as it saves: a lock is broken only
// when that flock is free, that is when its holder is gone, never because a live holder is slow.
// Only where the file system has no flock do the content's ids decide, and only a lock they
// cannot place (an older program's, another PID namespace's there) counts as stale once it is
// older than any save takes. What an instance killed while it waited left beside the place goes
// with the next lock taken.
class StoreLock
{
public:
    enum class State
    {
        Held,        // this process holds the lock and removes it when done
        NotPossible, // the directory takes no new file; no one else can lock there either
        Blocked,     // another holder, or something that is no lock in its place: do not save
        Failed       // the lock could not be made (error()): no save can be made there either
    };

    explicit StoreLock(const QByteArray &storePath);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    State state() const { return state_; }
    // The process that held the lock when it was Blocked; 0 when something that is no lock stood
    // in the way.
    qint64 holder() const { return holder_; }
    // Why the lock could not be made, as an errno, when Failed.
    int error() const { return error_; }
    const QByteArray &path() const { return path_; }

    // A test hook, never set by the program: the clocks a lock's age and the wait for a holder
    // are measured by, and how a pause of that wait passes, so that a test can let seconds go
    // by without waiting them. Without one (null), the system's clocks and a real pause.
    class Clock
    {
    public:
        virtual ~Clock() = default;
        virtual qint64 epochSeconds() = 0; // as a file's times are
        virtual qint64 steadyMilliseconds() = 0;
        virtual void pause(int milliseconds) = 0;
    };
    static void setClockForTests(Clock *clock);

private:
    enum class Found
    {
        Live,       // a holder is saving: wait for it, for as long as its save runs
        LiveUnsure, // may be saving, which nothing can tell: wait for it a few seconds at most
        Stale,      // its holder is gone, and the lock is removed: try again
        Gone,       // removed, or replaced, while it was looked at: try again
        NoLock      // something that is no lock: never removed
    };
    enum class Placed
    {
        Done,
        Taken,    // another lock stands in the place
        NoLinks,  // the file system makes no hard links
        Vanished, // the lock made beside was removed before it could be placed
        Failed
    };
    void fail(int error);
    int makeBeside(const QByteArray &made);
    Placed linkInPlace(int fd, const QByteArray &made);
    Placed createInPlace();
    Found examine();
    Found judge(int fd, const struct stat &status);
    Found judgeByIds(const QList<QByteArray> &lines, qint64 pid, const struct stat &status);
    Found judgeByAge(const QList<QByteArray> &lines, qint64 pid, bool numeric,
                     const struct stat &status);
    Found breakStale(int fd, const struct stat &status);
    // Removes the locks made beside the place by instances killed before they placed theirs,
    // so that kills leave nothing behind.
    void removeStrays() const;

    QByteArray path_;
    QByteArray content_;
    State state_ = State::Blocked;
    qint64 holder_ = 0;
    int error_ = 0;
    // The lock's open file, which holds its flock, while Held.
    int fd_ = -1;
};
