#pragma once

#ifndef _WIN32
#include "filekinds.h"
#endif

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// Every test case in a fresh current directory of its own below root, reached by relative
// names, so that what a case leaves behind (files, permissions) cannot reach the next one.
class CaseDirectories
{
public:
    explicit CaseDirectories(const QString &root) : root_(root) {}

    // A new, empty current directory; the previous case's directory stays behind, unused.
    void enterNext()
    {
        const QString name = QStringLiteral("case%1").arg(++cases_);
        QVERIFY(QDir(root_).mkdir(name));
        QVERIFY(QDir::setCurrent(QDir(root_).filePath(name)));
    }

    // Removes root and all below it, names that are not UTF-8 and the unprivileged user's
    // files included.
    void removeAll()
    {
        QDir::setCurrent(QDir::tempPath());
#ifdef _WIN32
        // Windows names are all Unicode: the toolkit removes every one.
        QDir(root_).removeRecursively();
#else
        RemoveTree(QFile::encodeName(root_));
#endif
    }

private:
    QString root_;
    int cases_ = 0;
};
