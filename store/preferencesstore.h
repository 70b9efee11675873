#pragma once

#include "inidocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The program keeps this store itself rather than through Qt's settings class, which it
// replaces with the same file and format: that class opens its path as text, so a home
// directory whose name is not UTF-8 is mangled; it opens a FIFO standing in the file's place
// and blocks on it; it waits on its lock for 30 s, or for ever; and it reads a value such as
// "3000,5" as a list rather than as the text it is.
//
// The per-user file of the window preferences: section "Option" of "Wetra/Wetra.conf" under
// $XDG_CONFIG_HOME, or under ~/.config when that is not set. The path is taken from the
// environment as bytes, since a home directory's name need not be UTF-8. Only a regular file is
// read, never blocking; anything else in its place is left alone, neither read nor replaced,
// and so is a link that belongs neither to the user nor to root.
class PreferencesStore
{
public:
    // The store's path; empty when there is neither XDG_CONFIG_HOME nor a home directory.
    static QByteArray Path();

    // The store as it is on disk now; a missing or unreadable one holds no keys.
    static PreferencesStore Read();

    std::optional<QString> value(QByteArrayView key) const;

    // What a save came to; why not, in a few words, when it did not.
    struct Saved
    {
        bool saved = false;
        QByteArray reason;
    };

    // Reads the store afresh under its lock, sets the given keys and writes it back, keeping
    // every other line of it. Another instance's save is waited for as long as it runs, so the
    // last to exit has its say. Leaves the store alone when it is no regular file, cannot be
    // read (also another user's link), is too large to read whole, when there is no home
    // directory to keep it in, when the lock cannot be made, or when a lock that nothing can
    // tell from a lost one stays for about five seconds or something that is no lock stands in
    // its place; not saved then, as when the save fails, and the reason names the cause.
    static Saved Save(const QList<std::pair<QByteArray, QString>> &entries);

    // Far above any store a person or a program writes; keeps a huge file from filling memory.
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;

private:
    QByteArray path_;
    IniDocument document_;
    bool replaceable_ = false;
    // Why the store cannot be replaced.
    QByteArray unreadable_;
};
