#pragma once

#include <QByteArray>

// The lock beside the preferences store ("Wetra.conf.lock"), in the format Qt's settings library
// uses (process id, application name, host name, one a line), so that two instances of the
// program never save the store at the same moment. A lock counts as held only while the
// process it names is alive on this host, is this program, and the lock is younger than any
// save takes; any other lock is cleared. Taking it waits for a holder for about five seconds
// at most: exit must not hang on a lock.
class StoreLock
{
public:
    enum class State
    {
        Held,        // this process holds the lock and removes it when done
        NotPossible, // the directory takes no new file; no one else can lock there either
        Blocked      // another holder, or something that is no lock in its place: do not save
    };

    explicit StoreLock(const QByteArray &storePath);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    State state() const { return state_; }
    // The process that held the lock when it was Blocked; 0 when something that is no lock, or a
    // lock being written, stood in the way.
    qint64 holder() const { return holder_; }
    const QByteArray &path() const { return path_; }

private:
    enum class Found
    {
        Live,
        Stale,
        NoLock
    };
    Found examine();
    bool create();

    QByteArray path_;
    State state_ = State::Blocked;
    qint64 holder_ = 0;
};
