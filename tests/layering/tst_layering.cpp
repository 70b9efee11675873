/*
 * Plants one change in a temporary copy of the source tree, runs a CMake script over the copy and
 * judges what the script says. A row holds when the merged output contains the expected text and
 * the process succeeds or fails as the row foretells. CopyTree fills the copy through ReadAll and
 * WriteAll, the data method supplies the changes, and plantedFaults applies one and starts the
 * process. The copy is made anew for each row, so one planted fault cannot reach another. The
 * source folder, the CMake program, the Qt headers and the script path are macros that the build
 * has to define.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The layering check run on a copy of this source tree into which one include or link against
// the layers is planted: the check must name it, and must let the tree as it is pass.
namespace {

// A file that cannot be opened ends the whole test program through qFatal, so a caller never
// mistakes a failed read for an empty file.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates, so the bytes replace the whole file, and a short write counts as a
    // failure. The folder has to exist already, since opening a file does not create one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The top CMakeLists.txt, the picture of the layers and every folder the top file builds: all
// that the check reads.
void CopyTree(const QString &from, const QString &to)
{
    const QByteArray top = ReadAll(from + QStringLiteral("/CMakeLists.txt"));
    WriteAll(to + QStringLiteral("/CMakeLists.txt"), top);
    // Made before the picture is written, because WriteAll creates no folders.
    QDir(to).mkdir(QStringLiteral("docs"));
    WriteAll(to + QStringLiteral("/docs/ARCHITECTURE.md"),
             ReadAll(from + QStringLiteral("/docs/ARCHITECTURE.md")));
    // Only blanks may stand before the command, so a line commented out with # is not followed.
    // The name must be one word with the closing bracket right after it: "add_subdirectory(cli)"
    // captures "cli", while a path with a slash or a second argument does not match.
    static const QRegularExpression Built(QStringLiteral("^\\s*add_subdirectory\\((\\w+)\\)"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : Built.globalMatch(QString::fromUtf8(top))) {
        const QString folder = from + QLatin1Char('/') + match.captured(1);
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            // The path below the source root is kept: calc/quantities.cpp of the source becomes
            // calc/quantities.cpp of the copy.
            const QString copy = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            // Creates all missing parent folders and also succeeds when they are there, so it can
            // run for each file.
            QDir().mkpath(QFileInfo(copy).path());
            WriteAll(copy, ReadAll(file));
        }
    }
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plantedFaults_data();
    void plantedFaults();
};

// find: the text that the planted text replaces; empty, the planted text goes at the file's
// end (a file that is not there is made).
void TestLayering::plantedFaults_data()
{
    // The file is given relative to the root of the copy. "passes" is the verdict expected of the
    // script, and "told" is a piece of its output, not the whole.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("planted");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QByteArray>("told");

    // With nothing to find and nothing to plant, the file is written back unchanged. This row is
    // the baseline: if it fails, the failures that other rows expect prove nothing about their
    // planted faults.
    QTest::newRow("the tree as it is") << "CMakeLists.txt" << QByteArray() << QByteArray() << true
                                       << QByteArray("follow the layers");
    QTest::newRow("calc includes a window")
        << "calc/quantities.cpp" << QByteArray() << QByteArray("#include \"frmshitsudo.h\"\n")
        << false
        << QByteArray("calc/quantities.cpp includes frmshitsudo.h of ui/, which calc/ does not "
                      "reach (calc: Qt6::Core)");
    QTest::newRow("store includes a settings dialog two layers up")
        << "store/settingskeeper.cpp" << QByteArray() << QByteArray("#include \"frmteisuu.h\"\n")
        << false << QByteArray("includes frmteisuu.h of settings/, which store/ does not reach");
    QTest::newRow("ui includes the owner")
        << "ui/frmshitsudo.cpp" << QByteArray() << QByteArray("#include \"appforms.h\"\n") << false
        << QByteArray("includes appforms.h of app/, which ui/ does not reach");
    QTest::newRow("settings includes help, beside it")
        << "settings/frmteisuu.cpp" << QByteArray() << QByteArray("#include \"frmhelp.h\"\n")
        << false << QByteArray("includes frmhelp.h of help/, which settings/ does not reach");
    QTest::newRow("cli includes the window kit")
        << "cli/run.cpp" << QByteArray() << QByteArray("#include \"forms.h\"\n") << false
        << QByteArray("includes forms.h of ui/, which cli/ does not reach");
    QTest::newRow("formats includes a widget")
        << "formats/ansitext.h" << QByteArray() << QByteArray("#include <QWidget>\n") << false
        << QByteArray("includes QWidget of Qt6::Widgets, which formats/ does not reach");
    QTest::newRow("files includes Qt Gui by its module's path")
        << "files/writeall.h" << QByteArray() << QByteArray("#include <QtGui/QColor>\n") << false
        << QByteArray("includes QtGui/QColor of Qt6::Gui, which files/ does not reach");
    QTest::newRow("an include by a path up into ui")
        << "calc/numbertext.cpp" << QByteArray() << QByteArray("#include \"../ui/forms.h\"\n")
        << false << QByteArray("includes ../ui/forms.h of ui/, which calc/ does not reach");
    QTest::newRow("an include spelled with blanks")
        << "store/flagtext.h" << QByteArray() << QByteArray("  #  include   \"frmshitsudo2.h\"\n")
        << false << QByteArray("includes frmshitsudo2.h of ui/, which store/ does not reach");
    QTest::newRow("the product includes a test's header")
        << "ui/twips.h" << QByteArray() << QByteArray("#include \"guitest.h\"\n") << false
        << QByteArray("includes guitest.h of tests/, which ui/ does not reach");
    // Expected to pass: the same header name as in the first planted include, but behind comment
    // signs.
    QTest::newRow("a comment that names an include")
        << "calc/quantities.cpp" << QByteArray()
        << QByteArray("// #include \"frmshitsudo.h\" would take a window into calc/\n") << true
        << QByteArray("follow the layers");
    // Creates the header if the folder has none, as the file's bytes then start empty. Only the
    // start of the message is compared, so the row does not fix which folder is named.
    QTest::newRow("two headers of one name")
        << "store/twips.h" << QByteArray() << QByteArray("#pragma once\n") << false
        << QByteArray("twips.h: a header of this name is in");
    QTest::newRow("files links store")
        << "files/CMakeLists.txt" << QByteArray()
        << QByteArray("target_link_libraries(wetra_files PUBLIC wetra_store)\n") << false
        << QByteArray("files/ links store, which its row of the layering table does not have "
                      "(files: Qt6::Core)");
    // Replaces text instead of appending it, so calc/ loses Qt6::Core as well as gaining
    // Qt6::Widgets. Only the message about the gained link is looked for.
    QTest::newRow("calc links widgets") << "calc/CMakeLists.txt" << QByteArray("PUBLIC Qt6::Core")
                                        << QByteArray("PUBLIC Qt6::Widgets") << false
                                        << QByteArray("calc/ links Qt6::Widgets, which its row");
    QTest::newRow("a link over two lines")
        << "settings/CMakeLists.txt" << QByteArray()
        << QByteArray("target_link_libraries(wetra_settings\n    PRIVATE wetra_help)\n") << false
        << QByteArray("settings/ links help, which its row");
    // The opposite direction of the rows above: the build links less than the table says, and that
    // must fail too.
    QTest::newRow("a link of the table gone")
        << "help/CMakeLists.txt" << QByteArray(" wetra_files wetra_version")
        << QByteArray(" wetra_version") << false
        << QByteArray("the layering table has help -> files, which help/CMakeLists.txt does not "
                      "link");
    // The text to find has to match the picture's line letter for letter, so a change to that line
    // in the document needs the same change here.
    QTest::newRow("the picture draws a link the build does not make")
        << "docs/ARCHITECTURE.md" << QByteArray("ui/ --> calc/ store/ Qt6::Widgets X11::xcb")
        << QByteArray("ui/ --> calc/ store/ help/ Qt6::Widgets X11::xcb") << false
        << QByteArray("docs/ARCHITECTURE.md draws \"ui/ --> calc/ store/ help/ Qt6::Widgets "
                      "X11::xcb\", and the layering table has ui: calc store Qt6::Widgets "
                      "X11::xcb");
    QTest::newRow("the picture leaves a link out")
        << "docs/ARCHITECTURE.md" << QByteArray("store/ --> calc/ formats/")
        << QByteArray("store/ --> formats/") << false
        << QByteArray("docs/ARCHITECTURE.md draws \"store/ --> formats/ files/ Qt6::Core\"");
    QTest::newRow("the picture leaves a folder's arrows out")
        << "docs/ARCHITECTURE.md" << QByteArray("help/ --> ui/") << QByteArray("help/ -> ui/")
        << false << QByteArray("docs/ARCHITECTURE.md draws no arrows of help/");
    // The folder extra/ is never created; the complaint must come from the line in the top file
    // alone.
    QTest::newRow("a folder built outside the table")
        << "CMakeLists.txt" << QByteArray("add_subdirectory(cli)\n")
        << QByteArray("add_subdirectory(cli)\nadd_subdirectory(extra)\n") << false
        << QByteArray("CMakeLists.txt builds extra/, which has no row in the layering table");
}

void TestLayering::plantedFaults()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, planted);
    QFETCH(bool, passes);
    QFETCH(QByteArray, told);

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    // Copied before the change is planted, so a planted add_subdirectory is not followed by
    // CopyTree, which would find no such folder.
    CopyTree(QStringLiteral(WETRA_SOURCE_DIR), tree.path());
    const QString path = tree.filePath(file);
    QByteArray bytes = QFile::exists(path) ? ReadAll(path) : QByteArray();
    if (find.isEmpty()) {
        bytes += planted;
    } else {
        // Without this, a text that has since changed in the tree would leave the copy as it was,
        // and the row would fail later with a misleading output.
        QVERIFY2(bytes.contains(find), "the text to replace is not in the file");
        // Replaces every occurrence, not just the first.
        bytes.replace(find, planted);
    }
    WriteAll(path, bytes);

    QProcess check;
    // CMake writes status messages and errors to different channels; merged, the expected text is
    // found in either case.
    check.setProcessChannelMode(QProcess::MergedChannels);
    // The definitions have to stand before -P, because CMake's script mode reads only those given
    // ahead of the script.
    check.start(QStringLiteral(WETRA_CMAKE),
                {QStringLiteral("-DROOT=") + tree.path(),
                 QStringLiteral("-DQT_HEADERS=" WETRA_QT_HEADERS), QStringLiteral("-P"),
                 QStringLiteral(WETRA_LAYERING_SCRIPT)});
    // Fails as well when the process could not be started, not only after the 60 seconds.
    QVERIFY(check.waitForFinished(60000));
    const QByteArray output = check.readAll();
    // Checked ahead of the verdict, so that a failing row prints the full output of the script.
    QVERIFY2(output.contains(told), output.constData());
    // A crash counts as not passing, since the exit code says nothing reliable after one.
    QCOMPARE(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, passes);
}

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
