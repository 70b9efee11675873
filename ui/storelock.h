#pragma once

#include <QByteArray>

// The lock beside the preferences store ("Wetra.conf.lock"), in the format Qt's settings library
// uses (process id, application name, host name, one a line), so that the program and another
// one using that library never save the store at the same moment. Taking it never waits for
// more than about a second: exit must not hang on a lock.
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

private:
    enum class Found
    {
        Live,
        Stale,
        NoLock
    };
    Found examine() const;
    bool create();

    QByteArray path_;
    State state_ = State::Blocked;
};
