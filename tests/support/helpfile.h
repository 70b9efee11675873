#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class frmhelp;

// The help file as the help command of a test program finds it: the test program's own name
// with ".txt", in its directory.
class HelpFile
{
public:
    static QString Path();
    static void Write(const QByteArray &bytes);
    // Takes away whatever a test left in the help file's place: a file, a link, a directory.
    static void Remove();
    // The entries of the help window's heading list, in order.
    static QStringList Entries(const frmhelp &window);
};
