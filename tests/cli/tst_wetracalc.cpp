/*
 * Runs the built wetra-calc as a child process and compares its standard output, standard error
 * and exit status with expected bytes. Most cases are table rows: a _data slot adds them, and the
 * slot of the same name runs the program on each, through RunCalc for plain cases and RunJobs for
 * conversions at a given thread count and chunk size. Both helpers end in RunToEnd and return a
 * Run. Other slots start a QProcess themselves where they need a different user, shell, locale or
 * read fault, and FedConversion feeds a conversion through a FIFO. Cases share no state: a run
 * that needs files gets a temporary directory.
 */
#include "recordmix.h"
#include "resulttext.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#ifndef _WIN32
#include "unprivileged.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The built wetra-calc run as a user runs it, in a directory of its own: each case gives the
// arguments, standard input and files, and checks standard output, standard error and status.
// The suite runs under wine too (scripts/windows): what only POSIX has stays in the rows that
// skip on Windows, inside #ifndef _WIN32.
namespace {

using Files = QMap<QString, QByteArray>;

// Starts wetra-calc and waits for its end, giving it INPUT first where there is one. Under
// wine about one start in thousands fails at once ("Process failed to start: Internal error."),
// when several suites start programs side by side: there such a start is told and tried once
// more. A run that does not end, or a second failed start, fails the suite with what had come.
void RunToEnd(QProcess &process, const QStringList &args, const QByteArray *input)
{
#ifdef _WIN32
    // Counts the starts in all, not the retries: with 2, a first failed start is warned about and
    // a second ends the suite.
    constexpr int Starts = 2;
#else
    // One start and no retry: here start == Starts holds already on the first round, so a failed
    // start ends the suite.
    constexpr int Starts = 1;
#endif
    // The loop has no condition of its own: it is left by the return after a finished run or by
    // qFatal. It cannot pass Starts, because the round where start equals Starts does not get
    // beyond the qFatal below.
    for (int start = 1;; ++start) {
        process.start(QStringLiteral(WETRA_CALC), args);
        // A null pointer and an empty input differ. With an empty one the write channel is closed
        // at once, so a program that reads standard input sees its end; with a null one nothing is
        // written, which is what RunJobs needs when standard input is a file.
        if (input) {
            process.write(*input);
            process.closeWriteChannel();
        }
        QElapsedTimer waited;
        waited.start();
        // While it waits, QProcess also collects what the program prints, so a large output does
        // not fill the pipe and stall the run. The result is false after a minute as well as after
        // a failed start, and the lines below tell the two apart.
        if (process.waitForFinished(60000))
            return;
        // The error and its text are taken before kill(), because killing a running program makes
        // QProcess report a crash, which would hide the time limit or the failed start that
        // brought the code here.
        const bool failedToStart = process.error() == QProcess::FailedToStart;
        const QString why = process.errorString();
        const qint64 out = process.readAllStandardOutput().size();
        const qint64 err = process.readAllStandardError().size();
        process.kill();
        // Reaps the killed program, so that the QProcess is idle again before another start().
        // After a failed start there is nothing to kill and this returns at once.
        process.waitForFinished();
        const QByteArray told = "wetra-calc did not finish: " + why.toUtf8() + ", after " +
                                QByteArray::number(waited.elapsed()) + " ms, " +
                                QByteArray::number(out) + " bytes of output and " +
                                QByteArray::number(err) +
                                " of messages: " + args.join(' ').toUtf8();
        // A program that started and then ran past the limit ends the suite on the first round,
        // whatever Starts is; only a failed start can go round again.
        if (!failedToStart || start == Starts)
            qFatal("%s", told.constData());
        qWarning("%s", told.constData());
    }
}

// What one run left behind. A status of -1 stands for a run that did not exit normally, such as a
// crash; as the expected statuses are 0, 1 and 2, it matches none of them.
struct Run
{
    QByteArray out, err;
    int status = -1;
};

// Runs the program once in a temporary directory that holds just the given files and is removed on
// return. A case therefore sees a wetra.dat only when it lists one. The locale is fixed too, so
// messages come in English unless the caller asks for another language.
Run RunCalc(const QStringList &args, const QByteArray &input = {}, const Files &files = {},
            const QString &locale = QStringLiteral("C.UTF-8"))
{
    QTemporaryDir dir;
    // The keys are plain file names, since no subdirectory is made for them. Each QFile goes out
    // of scope at the end of its round, which flushes and closes it before the program starts and
    // reads it.
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(dir.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // Starts from the surrounding environment, so that PATH and the like still work, and replaces
    // only what chooses the language. LC_ALL outranks LANG and LC_MESSAGES, so the locale argument
    // decides alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANG"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    // The pointer is given even for an empty input, which makes RunToEnd close standard input. A
    // case that converts nothing then meets an end of input instead of waiting for one.
    RunToEnd(process, args, &input);
    // exitCode() means something only after a normal exit, hence the -1 otherwise.
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// The tail of an English usage error. Rows that add it expect status 2, the arguments or settings
// being wrong; rows without it that expect status 1 are about faults met while computing, reading
// or writing.
const QByteArray Usage = " (see wetra-calc --help)\n";

} // namespace

// QtTest calls a slot's _data partner first and then the slot once for each row it added; a slot
// without a partner runs once. There is no init or cleanup slot and no field, so a slot can be run
// alone or in another order.
class TestWetraCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readings_data();
    void readings();
    void settings_data();
    void settings();
    void conversions_data();
    void conversions();
    void conversionFaults_data();
    void conversionFaults();
    void tables_data();
    void tables();
    void spreadsheetFiles_data();
    void spreadsheetFiles();
    void tableLabelsAreExactDecimals_data();
    void tableLabelsAreExactDecimals();
    void htmlSheets_data();
    void htmlSheets();
    void windowFigures_data();
    void windowFigures();
    void convertedFiguresAreTheWindows();
    void jobsGiveWhatOneJobGives_data();
    void jobsGiveWhatOneJobGives();
    void readErrorAtAnyJobs_data();
    void readErrorAtAnyJobs();
    void readErrorAmongSeveralFiles_data();
    void readErrorAmongSeveralFiles();
    void laterRecordsAtAnyJobs_data();
    void laterRecordsAtAnyJobs();
    void jobsOption_data();
    void jobsOption();
    void help_data();
    void help();
    void japaneseMessages_data();
    void japaneseMessages();
    void usageErrorsInBothLanguages_data();
    void usageErrorsInBothLanguages();
    void threadsThatCannotStart();
    void helpFileFigures_data();
    void helpFileFigures();
    void surroundings_data();
    void surroundings();
    void progressOnATerminalOnly_data();
    void progressOnATerminalOnly();
    void linksNoWidgets();
    void neverWritesSettings();
};

namespace {

// The columns shared by the slots that end in CheckCase. A row must stream its values in this
// order and with these types. A bare string literal streamed into a row becomes a QString, so the
// rows wrap bytes in QByteArray or join them to Usage, which makes them bytes as well.
void AddCaseColumns()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Files>("files");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
}

// Runs the current row and checks it. A failed check returns from this function, so output is
// compared first, then messages, then status, and a wrong output hides the other two. That return
// leaves only CheckCase, so the slots that use it call it as their last statement.
void CheckCase()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(Files, files);
    // The locale is left at RunCalc's default, which is why the expected messages of these rows
    // are the English ones.
    const Run run = RunCalc(args, input, files);
    QTEST(run.out, "out");
    QTEST(run.err, "err");
    QTEST(run.status, "status");
}

} // namespace

// One reading: figures, faults and negatives, and the usage errors around it.
void TestWetraCalc::readings_data()
{
    AddCaseColumns();
    const Files none;
    // With neither a setting nor a wetra.dat the built-in values count. Later rows give the same
    // 63.3 for an aspirated type at a pressure of 1007, which ties the defaults to those two.
    QTest::newRow("worked example") << QStringList{"25", "20"} << QByteArray() << none
                                    << QByteArray("63.3\n") << QByteArray() << 0;
    // An argument that begins with a minus sign and reads as a number is a temperature, not an
    // option. The next row gives negatives after the usual -- as well.
    QTest::newRow("negatives without --") << QStringList{"-5", "-6.5"} << QByteArray() << none
                                          << QByteArray("65.6\n") << QByteArray() << 0;
    QTest::newRow("after --") << QStringList{"--", "0", "-2"} << QByteArray() << none
                              << QByteArray("64.5\n") << QByteArray() << 0;
    // A figure that comes out whole is printed without a decimal point: 100, not 100.0.
    QTest::newRow("equal temperatures") << QStringList{"20", "20"} << QByteArray() << none
                                        << QByteArray("100\n") << QByteArray() << 0;
    // The figure is not held at 0. A wet bulb 35 degrees below the dry one gives a negative
    // humidity, and it is printed as computed with status 0.
    QTest::newRow("below zero percent") << QStringList{"40", "5"} << QByteArray() << none
                                        << QByteArray("-19.8\n") << QByteArray() << 0;
    // The first argument has blanks on both sides and the second is in full-width digits, and the
    // result is still that of 25 and 20.
    QTest::newRow("full-width digits, blanks around")
        << QStringList{" 25.0 ", "２０"} << QByteArray() << none << QByteArray("63.3\n")
        << QByteArray() << 0;
    // The whole argument must be a number. The 25.0 in front is not used, nothing goes to standard
    // output, and the message quotes the argument with its unit.
    QTest::newRow("a unit after the number is no number")
        << QStringList{"25.0℃", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: the dry-bulb temperature \"25.0℃\" is not a number" + Usage << 2;
    QTest::newRow("a hex float is no number")
        << QStringList{"0x19", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: the dry-bulb temperature \"0x19\" is not a number" + Usage << 2;
    QTest::newRow("a time is no number")
        << QStringList{"25", "08:00"} << QByteArray() << none << QByteArray()
        << "wetra-calc: the wet-bulb temperature \"08:00\" is not a number" + Usage << 2;
    // Each quantity is one line of name, tab, figure, tab and unit, so a reader can split at the
    // tabs without knowing the order.
    QTest::newRow("all quantities")
        << QStringList{"--all", "25", "20"} << QByteArray() << none
        << QByteArray("relative_humidity\t63.3\t%\nvapour_pressure\t20\thPa\ndew_point\t17.5\t°C\n"
                      "absolute_humidity\t14.6\tg/m³\nhumidity_deficit\t8.5\tg/m³\n")
        << QByteArray() << 0;
    // The vapour pressure of -14.6 has no dew point. Its line stays, with both tabs and nothing
    // between them, so the number of lines and columns is the same as in the row above.
    QTest::newRow("no dew point when e is below 0")
        << QStringList{"-a", "40", "5"} << QByteArray() << none
        << QByteArray("relative_humidity\t-19.8\t%\nvapour_pressure\t-14.6\thPa\ndew_point\t\t°C\n"
                      "absolute_humidity\t-10.1\tg/m³\nhumidity_deficit\t61.1\tg/m³\n")
        << QByteArray() << 0;
    // Status 1 and no pointer to --help: both arguments are proper numbers, and it is the
    // computation on them that fails. At exactly -273.16 that is a division by zero.
    QTest::newRow("absolute zero faults")
        << QStringList{"25", "-273.16"} << QByteArray() << none << QByteArray()
        << QByteArray("wetra-calc: cannot compute: division by zero\n") << 1;
    // A different fault from the row above, and told as such: below that point the computation
    // fails with an invalid argument. Here it is the dry bulb that is out of reach.
    QTest::newRow("below absolute zero faults")
        << QStringList{"-300", "20"} << QByteArray() << none << QByteArray()
        << QByteArray("wetra-calc: cannot compute: invalid argument\n") << 1;
    // 1e999 is written as a number but lies beyond the range of a double, which ends near 1.8e308.
    // It is told as an overflow with status 1, not as text that is no number with status 2.
    QTest::newRow("overflow faults")
        << QStringList{"1e999", "20"} << QByteArray() << none << QByteArray()
        << QByteArray("wetra-calc: cannot compute: overflow\n") << 1;
    QTest::newRow("a word is no temperature")
        << QStringList{"abc", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: the dry-bulb temperature \"abc\" is not a number" + Usage << 2;
    // An empty argument is a temperature that was given and cannot be read, so its message differs
    // from that of the next row, where the second temperature is absent.
    QTest::newRow("an empty temperature")
        << QStringList{"25", ""} << QByteArray() << none << QByteArray()
        << "wetra-calc: the wet-bulb temperature \"\" is not a number" + Usage << 2;
    QTest::newRow("one temperature")
        << QStringList{"25"} << QByteArray() << none << QByteArray()
        << "wetra-calc: a reading is two temperatures, dry bulb and wet bulb" + Usage << 2;
    QTest::newRow("unknown option")
        << QStringList{"--wet", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: unknown option --wet" + Usage << 2;
    // The option comes last, so there is no argument left to be its value.
    QTest::newRow("option without its value")
        << QStringList{"25", "20", "-p"} << QByteArray() << none << QByteArray()
        << "wetra-calc: option -p needs a value" + Usage << 2;
    // An option of the conversion is refused in a plain reading instead of being ignored, although
    // both temperatures are there.
    QTest::newRow("columns outside a conversion")
        << QStringList{"--columns", "1,2", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: option --columns needs --convert" + Usage << 2;
}

void TestWetraCalc::readings()
{
    CheckCase();
}

// Settings from options, from a file, and from both.
void TestWetraCalc::settings_data()
{
    AddCaseColumns();
    const Files none;
    // The file's first line is the pressure and its second the constant, as the messages of later
    // rows name them. Under the name wetra.dat it is picked up from the working directory without
    // an option.
    const Files household{{"wetra.dat", "1013\r\n0.0008\r\nFalse\r\n"}};
    // The type brings its own constant: the figure is the 61.1 that the -s row below gets from a
    // file with 1007 and 0.0008.
    QTest::newRow("household type") << QStringList{"-t", "household", "25", "20"} << QByteArray()
                                    << none << QByteArray("61.1\n") << QByteArray() << 0;
    QTest::newRow("constant 0") << QStringList{"--constant=0", "25", "20"} << QByteArray() << none
                                << QByteArray("73.8\n") << QByteArray() << 0;
    // Gives the same 73.8 as a constant of 0, because the psychrometer formula multiplies pressure
    // and constant: either one at 0 takes the whole term away. It also shows that 0 is a value and
    // not a missing setting.
    QTest::newRow("pressure joined to -p") << QStringList{"-p0", "25", "20"} << QByteArray() << none
                                           << QByteArray("73.8\n") << QByteArray() << 0;
    // 61 instead of the household type's 61.1, as the file's pressure is 1013 and not 1007. The
    // small gap shows that both lines of the file are used.
    QTest::newRow("wetra.dat in the current directory")
        << QStringList{"25", "20"} << QByteArray() << household << QByteArray("61\n")
        << QByteArray() << 0;
    QTest::newRow("-s file") << QStringList{"-s", "other.dat", "25", "20"} << QByteArray()
                             << Files{{"other.dat", "1007\r\n0.0008\r\nFalse\r\n"}}
                             << QByteArray("61.1\n") << QByteArray() << 0;
    // The two files would give different figures: the constant 0 of other.dat gives 73.8, the
    // values in wetra.dat 61. The result shows that wetra.dat is left aside once -s names a file.
    QTest::newRow("-s file before wetra.dat")
        << QStringList{"-s", "other.dat", "25", "20"} << QByteArray()
        << Files{{"other.dat", "1007\r\n0\r\nTrue\r\n"},
                 {"wetra.dat", "1013\r\n0.0008\r\nFalse\r\n"}}
        << QByteArray("73.8\n") << QByteArray() << 0;
    // Both of the file's values are replaced, so the result is the default 63.3 and not the 61 the
    // file gives by itself.
    QTest::newRow("options win over the file")
        << QStringList{"-t", "aspirated", "-p", "1007", "25", "20"} << QByteArray() << household
        << QByteArray("63.3\n") << QByteArray() << 0;
    // The 9999 sets aside the constant on the second line too. Had 0.0008 been kept with the
    // default pressure, the figure would be 61.1 and not 63.3.
    QTest::newRow("9999 in the file means the defaults")
        << QStringList{"25", "20"} << QByteArray()
        << Files{{"wetra.dat", "9999\r\n0.0008\r\nFalse\r\n"}} << QByteArray("63.3\n")
        << QByteArray() << 0;
    // A missing line reads as an empty text. It is told as a faulty constant and replaced neither
    // by 0, which would give 73.8, nor by the default, which would give 63.3.
    QTest::newRow("file of one line: no constant to compute with")
        << QStringList{"25", "20"} << QByteArray() << Files{{"wetra.dat", "1007"}} << QByteArray()
        << "wetra-calc: the settings file wetra.dat: the constant \"\" is not a number" + Usage
        << 2;
    // The same one-line file works once -k supplies what it lacks: 1007 from the file and 0 from
    // the option.
    QTest::newRow("file of one line, its constant from -k")
        << QStringList{"-k", "0", "25", "20"} << QByteArray() << Files{{"wetra.dat", "1007"}}
        << QByteArray("73.8\n") << QByteArray() << 0;
    // Both lines are faulty but one message comes, for the pressure, which stands first.
    QTest::newRow("words in the file are no settings")
        << QStringList{"25", "20"} << QByteArray() << Files{{"wetra.dat", "abc\r\nxyz\r\nTrue\r\n"}}
        << QByteArray()
        << "wetra-calc: the settings file wetra.dat: the pressure \"abc\" is not a number" + Usage
        << 2;
    // A value from the file is judged only when it is used. With both replaced by options, the
    // words in the file cause no message and status 0.
    QTest::newRow("a word in the file that options replace")
        << QStringList{"-p", "1007", "-t", "aspirated", "25", "20"} << QByteArray()
        << Files{{"wetra.dat", "abc\r\nxyz\r\nTrue\r\n"}} << QByteArray("63.3\n") << QByteArray()
        << 0;
    // The ESC byte appears in the message as the four characters \x1b, so what a file holds cannot
    // steer the terminal that shows the message.
    QTest::newRow("a control byte in the file is shown escaped")
        << QStringList{"25", "20"} << QByteArray()
        << Files{{"wetra.dat", QByteArray("10\x1b[2J07\r\n0\r\nTrue\r\n")}} << QByteArray()
        << "wetra-calc: the settings file wetra.dat: the pressure \"10\\x1b[2J07\" is not a "
           "number" +
               Usage
        << 2;
    // A file named by -s must be readable, while an absent wetra.dat just means the defaults.
    QTest::newRow("missing -s file")
        << QStringList{"-s", "none.dat", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: cannot read the settings file none.dat" + Usage << 2;
    QTest::newRow("a directory as -s file")
        << QStringList{"-s", ".", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: cannot read the settings file ." + Usage << 2;
    // The message uses the long name of the option, although the short one was typed.
    QTest::newRow("pressure not a number")
        << QStringList{"-p", "high", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --pressure needs a number, not \"high\"" + Usage << 2;
    // A comma is neither a thousands separator nor a decimal mark in an option's value. Read as a
    // decimal mark it would quietly turn 1013 into 1.013; the next row shows the same for the
    // constant.
    QTest::newRow("pressure with a thousands comma")
        << QStringList{"-p", "1,013", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --pressure needs a number, not \"1,013\"" + Usage << 2;
    QTest::newRow("constant with a decimal comma")
        << QStringList{"-k", "0,000662", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --constant needs a number, not \"0,000662\"" + Usage << 2;
    QTest::newRow("full-width pressure")
        << QStringList{"-p", "１００７", "25", "20"} << QByteArray() << none << QByteArray("63.3\n")
        << QByteArray() << 0;
    QTest::newRow("unknown type") << QStringList{"-t", "sling", "25", "20"} << QByteArray() << none
                                  << QByteArray()
                                  << "wetra-calc: --type is aspirated or household, not sling" +
                                         Usage
                                  << 2;
}

void TestWetraCalc::settings()
{
    CheckCase();
}

// Conversions: CSV and TSV, with and without a header, quotes, line ends, columns.
void TestWetraCalc::conversions_data()
{
    AddCaseColumns();
    const Files none;
    // The first line has no number in it, so it is a header. It is written back with the name of
    // the new column, and the figures start on the second line.
    QTest::newRow("CSV with a header, LF")
        << QStringList{"--convert"} << QByteArray("dry,wet\n25,20\n30,25\n") << none
        << QByteArray("dry,wet,relative_humidity\n25,20,63.3\n30,25,66.8\n") << QByteArray() << 0;
    // Each line keeps the line end it came with, here CR LF, then LF, then none. A single input
    // without a final line end gives an output without one.
    QTest::newRow("CSV without a header, CR LF kept line by line")
        << QStringList{"-c"} << QByteArray("25,20\r\n30,25\n10,8") << none
        << QByteArray("25,20,63.3\r\n30,25,66.8\n10,8,76.5") << QByteArray() << 0;
    // The comma in the note does not turn the file into a comma file, and the result is joined on
    // with the file's own separator, the tab.
    QTest::newRow("TSV with a header")
        << QStringList{"-c"} << QByteArray("dry\twet\tnote\n25\t20\ta,b\n") << none
        << QByteArray("dry\twet\tnote\trelative_humidity\n25\t20\ta,b\t63.3\n") << QByteArray()
        << 0;
    QTest::newRow("TSV without a header, all columns")
        << QStringList{"-c", "--all"} << QByteArray("25\t20\n") << none
        << QByteArray("25\t20\t63.3\t20\t17.5\t14.6\t8.5\n") << QByteArray() << 0;
    // A header with no data under it is no fault. --all adds five names, in the order in which the
    // figures follow in the other rows.
    QTest::newRow("header with all column names")
        << QStringList{"-c", "-a"} << QByteArray("t,tw\n") << none
        << QByteArray("t,tw,relative_humidity,vapour_pressure,dew_point,absolute_humidity,humidity_"
                      "deficit\n")
        << QByteArray() << 0;
    // Columns 2 and 3 are counted with the quotes respected: the comma in the place name, the
    // doubled quotes and the CR LF inside a field split nothing. The quoted \"25\" is read as 25,
    // and the fields are written back with their quotes as they came.
    QTest::newRow("quoted fields, delimiters and line ends inside")
        << QStringList{"-c", "--columns", "2,3"}
        << QByteArray(
               "\"place, room\",dry,wet\n\"hall \"\"A\"\"\",\"25\",20\n\"two\r\nlines\",30,25\r\n")
        << none
        << QByteArray(
               "\"place, room\",dry,wet,relative_humidity\n\"hall \"\"A\"\"\",\"25\",20,63.3\n"
               "\"two\r\nlines\",30,25,66.8\r\n")
        << QByteArray() << 0;
    // The names go dry first, then wet, whatever their order in the file. Here the wet column
    // stands before the dry one, and the reading is still 25 and 20.
    QTest::newRow("columns by name")
        << QStringList{"-c", "--columns", "乾球,湿球"} << QByteArray("時刻,湿球,乾球\n9:00,20,25\n")
        << none << QByteArray("時刻,湿球,乾球,relative_humidity\n9:00,20,25,63.3\n") << QByteArray()
        << 0;
    // The first number is the dry column, the second the wet: column 3 holds 25 and column 1 holds
    // 20. Without the option columns 1 and 2 are used.
    QTest::newRow("columns by number, in either order")
        << QStringList{"-c", "--columns", "3,1"} << QByteArray("20,x,25\n") << none
        << QByteArray("20,x,25,63.3\n") << QByteArray() << 0;
    // Semicolons between fields bring decimal commas for the input and for the figures alike. The
    // 61,1 needs no quotes, as a comma separates nothing in this file.
    QTest::newRow("semicolons and decimal commas, no header")
        << QStringList{"-c"} << QByteArray("25,5;20,1\r\n30;25\r\n") << none
        << QByteArray("25,5;20,1;61,1\r\n30;25;66,8\r\n") << QByteArray() << 0;
    QTest::newRow("a European file with a header")
        << QStringList{"-c", "-a"} << QByteArray("Trocken;Feucht\r\n25,5;20,1\r\n") << none
        << QByteArray("Trocken;Feucht;relative_humidity;vapour_pressure;dew_point;absolute_"
                      "humidity;humidity_deficit\r\n25,5;20,1;61,1;19,9;17,4;14,5;9,2\r\n")
        << QByteArray() << 0;
    // In a tab file the decimal comma has to be asked for. The figures then follow the same mark
    // and can stay unquoted beside tabs.
    QTest::newRow("decimal commas asked for in a tab file")
        << QStringList{"-c", "--decimal-comma"} << QByteArray("25,5\t20,1\n") << none
        << QByteArray("25,5\t20,1\t61,1\n") << QByteArray() << 0;
    // The separator is given, so the comma in the first field counts for nothing. The result is
    // 63,3 with a comma, as in a semicolon file that was detected.
    QTest::newRow("a separator forced")
        << QStringList{"-c", "--separator", ";", "--columns", "2,3"} << QByteArray("a,b;25;20\n")
        << none << QByteArray("a,b;25;20;63,3\n") << QByteArray() << 0;
    // With no separator found the comma is used to append the empty result. Each row lacks field
    // 2, so each gets its message, and the status is 1 although all rows were written.
    QTest::newRow("a file without separators is one column")
        << QStringList{"-c"} << QByteArray("25\n30\n") << none << QByteArray("25,\n30,\n")
        << QByteArray("wetra-calc: (standard input):1: no field 2\n"
                      "wetra-calc: (standard input):2: no field 2\n")
        << 1;
    // The two commas lie inside quotes and are not counted as separators, which leaves the tabs to
    // decide.
    QTest::newRow("tab file whose first line has quoted commas")
        << QStringList{"-c", "--columns", "2,3"} << QByteArray("\"a, b, c\"\t25\t20\n") << none
        << QByteArray("\"a, b, c\"\t25\t20\t63.3\n") << QByteArray() << 0;
    // The doubled quotes stand for quotes inside the field and do not close it, so the comma and
    // the line end after them still belong to it. Taking the second of a pair as the closing quote
    // would cut the record at the LF.
    QTest::newRow("a doubled quote before a quoted line end")
        << QStringList{"-c"} << QByteArray("25,20,\"a \"\"b\"\",\nc\"\n30,25\n") << none
        << QByteArray("25,20,\"a \"\"b\"\",\nc\",63.3\n30,25,66.8\n") << QByteArray() << 0;
    QTest::newRow("lone CR line ends")
        << QStringList{"-c"} << QByteArray("25,20\r30,25\r") << none
        << QByteArray("25,20,63.3\r30,25,66.8\r") << QByteArray() << 0;
    // The two CRs after 10,8 are two line ends with an empty record between them, which gets a
    // lone separator as its empty result. Only a CR directly before an LF makes one line end with
    // it.
    QTest::newRow("mixed line ends, each kept")
        << QStringList{"-c"} << QByteArray("dry,wet\r25,20\n30,25\r\n10,8\r\r0,-2") << none
        << QByteArray("dry,wet,relative_humidity\r25,20,63.3\n30,25,66.8\r\n10,8,76.5\r,\r0,-2,"
                      "64.5")
        << QByteArray() << 0;
    QTest::newRow("a lone CR inside quotes counts a line")
        << QStringList{"-c"} << QByteArray("\"a\rb\",1\r\nx,20\n") << none
        << QByteArray("\"a\rb\",1,\r\nx,20,\n")
        << QByteArray(
               "wetra-calc: (standard input):1: the dry-bulb field (column 1) \"a\\x0db\" is "
               "not a number\n"
               "wetra-calc: (standard input):3: the dry-bulb field (column 1) \"x\" is not "
               "a number\n")
        << 1;
    // The mark is written back at the head of the output but is no part of the first name, else
    // \"dry\" would not match. The literal is split after the mark because a hexadecimal escape
    // takes every hex digit that follows, and the d would join it.
    QTest::newRow("byte-order mark before named columns")
        << QStringList{"-c", "--columns", "dry,wet"}
        << QByteArray("\xEF\xBB\xBF"
                      "dry,wet\r\n25,20\r\n")
        << none
        << QByteArray("\xEF\xBB\xBF"
                      "dry,wet,relative_humidity\r\n25,20,63.3\r\n")
        << QByteArray() << 0;
    // The mark is set apart from the first name even when the encoding option says the text is not
    // UTF-8.
    QTest::newRow("byte-order mark before named columns, another encoding forced")
        << QStringList{"-c", "--encoding", "windows-1252", "--columns", "dry,wet"}
        << QByteArray("\xEF\xBB\xBF"
                      "dry,wet\r\n25,20\r\n")
        << none
        << QByteArray("\xEF\xBB\xBF"
                      "dry,wet,relative_humidity\r\n25,20,63.3\r\n")
        << QByteArray() << 0;
    // The field after the mark has to read as 25. With the mark left in it, the first line would
    // lose its dry-bulb number.
    QTest::newRow("byte-order mark before a first row, another encoding forced")
        << QStringList{"-c", "--encoding", "cp932"}
        << QByteArray("\xEF\xBB\xBF"
                      "25,20\n")
        << none
        << QByteArray("\xEF\xBB\xBF"
                      "25,20,63.3\n")
        << QByteArray() << 0;
    // The names given in UTF-8 are compared with the header's decoded text, not with its bytes.
    // The header goes out in the bytes it came in; only the added name is new, and that is plain
    // ASCII.
    QTest::newRow("a CP932 header matched by a UTF-8 name")
        << QStringList{"-c", "--columns", "乾球,湿球"}
        << QByteArray("\x93\xfa\x8e\x9e,\x8a\xa3\x8b\x85,\x8e\xbc\x8b\x85\r\n9:00,25,20\r\n")
        << none
        << QByteArray("\x93\xfa\x8e\x9e,\x8a\xa3\x8b\x85,\x8e\xbc\x8b\x85,relative_"
                      "humidity\r\n9:00,25,20,63.3\r\n")
        << QByteArray() << 0;
    // The length of 16 is given because the bytes hold zeros, at which a plain literal would end:
    // 2 for the mark and 14 for seven characters. The file is refused before any output, with
    // status 1 and no pointer to --help.
    QTest::newRow("a UTF-16LE tab file is refused whole")
        << QStringList{"-c"}
        << QByteArray("\xFF\xFE"
                      "2\x00"
                      "5\x00\t\x00"
                      "2\x00"
                      "0\x00\r\x00\n\x00",
                      16)
        << none << QByteArray()
        << QByteArray("wetra-calc: (standard input): a UTF-16 file (such as Excel's \"Unicode "
                      "text\"); save it as \"CSV UTF-8\" in Excel, as \"Text CSV\" with the "
                      "character set \"Unicode (UTF-8)\" in LibreOffice, or as \"Text "
                      "(configurable)\" with the encoding UTF-8 in Gnumeric, and convert that\n")
        << 1;
    // The same seven characters with the high byte first. The zeros now come before the
    // characters, and the refusal is word for word the same.
    QTest::newRow("a UTF-16BE tab file is refused whole")
        << QStringList{"-c"}
        << QByteArray("\xFE\xFF\x00"
                      "2\x00"
                      "5\x00\t\x00"
                      "2\x00"
                      "0\x00\r\x00\n",
                      16)
        << none << QByteArray()
        << QByteArray("wetra-calc: (standard input): a UTF-16 file (such as Excel's \"Unicode "
                      "text\"); save it as \"CSV UTF-8\" in Excel, as \"Text CSV\" with the "
                      "character set \"Unicode (UTF-8)\" in LibreOffice, or as \"Text "
                      "(configurable)\" with the encoding UTF-8 in Gnumeric, and convert that\n")
        << 1;
    // Three tabs stand inside the quotes and two commas outside. Counting all of them would choose
    // the tab; counting those outside the quotes chooses the comma.
    QTest::newRow("tabs inside quotes do not choose the separator")
        << QStringList{"-c", "--columns", "2,3"} << QByteArray("\"a\tb\tc\td\",25,20\n") << none
        << QByteArray("\"a\tb\tc\td\",25,20,63.3\n") << QByteArray() << 0;
    // In a semicolon file the last field of the first line is note,\"x, whose quote is not at its
    // start and so opens nothing. Read with commas, the same quote would stand first in its field
    // and take in the lines after it.
    QTest::newRow("a quote inside a field of the first line starts nothing")
        << QStringList{"-c"} << QByteArray("dry;wet;note,\"x\n25;20;\"a\",b,c,d,e\n30;25;ok\n")
        << none
        << QByteArray("dry;wet;note,\"x;relative_humidity\n25;20;\"a\",b,c,d,e;63,3\n"
                      "30;25;ok;66,8\n")
        << QByteArray() << 0;
    // The first line holds one comma and one semicolon, and the tie goes to the semicolon. The
    // 25,5 and 20,1 below are then decimal numbers, not pairs of fields.
    QTest::newRow("as many commas as semicolons: semicolons")
        << QStringList{"-c"} << QByteArray("dry;wet,x\n25,5;20,1\n") << none
        << QByteArray("dry;wet,x;relative_humidity\n25,5;20,1;61,1\n") << QByteArray() << 0;
    // A name that is not found is a usage error with status 2. Nothing is written, and the message
    // lists the names that are there, so the right one can be picked.
    QTest::newRow("a name the header lacks") << QStringList{"-c", "--columns", "dry,wet"}
                                             << QByteArray("t,tw\n25,20\n") << none << QByteArray()
                                             << "wetra-calc: (standard input): no column named "
                                                "\"dry\" in the first line, whose names are: t, "
                                                "tw" +
                                                    Usage
                                             << 2;
    QTest::newRow("a first line with a number is a reading, its bad field told")
        << QStringList{"-c"} << QByteArray("25.5C,20\n26,20\n") << none
        << QByteArray("25.5C,20,\n26,20,57.7\n")
        << QByteArray("wetra-calc: (standard input):1: the dry-bulb field (column 1) \"25.5C\" is "
                      "not a number: it has a unit after it (\"C\"); export the numbers without it "
                      "(LibreOffice: untick \"Save cell content as shown\")\n")
        << 1;
    // In a comma file the figure 60,9 is quoted like the field it came from; without quotes its
    // comma would make two fields of it.
    QTest::newRow("a quoted decimal comma on the first line is a reading")
        << QStringList{"-c"} << QByteArray("\"18,5\",14\n") << none
        << QByteArray("\"18,5\",14,\"60,9\"\n") << QByteArray() << 0;
    // With the comma as decimal mark 25,20 is a single number, so the file has one column and the
    // wet bulb is missing. The empty result is appended after a tab, since a comma would no longer
    // separate.
    QTest::newRow("a comma file of whole numbers asked for decimal commas")
        << QStringList{"-c", "--decimal-comma"} << QByteArray("25,20\n") << none
        << QByteArray("25,20\t\n") << QByteArray("wetra-calc: (standard input):1: no field 2\n")
        << 1;
    // Two data rows fail in the same column, which elsewhere brings the hint about --columns. A
    // unit after the number shows that the column is the right one, so the advice about the unit
    // takes the hint's place.
    QTest::newRow("units after the numbers: no hint about the columns")
        << QStringList{"-c"} << QByteArray("dry,wet\n25.3℃,20.1\n26℃,20\n") << none
        << QByteArray("dry,wet,relative_humidity\n25.3℃,20.1,\n26℃,20,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"25.3℃\" is "
                      "not a number: it has a unit after it (\"℃\"); export the numbers without "
                      "it (LibreOffice: untick \"Save cell content as shown\")\n"
                      "wetra-calc: (standard input):3: the dry-bulb field (column 1) \"26℃\" is "
                      "not a number: it has a unit after it (\"℃\"); export the numbers without "
                      "it (LibreOffice: untick \"Save cell content as shown\")\n")
        << 1;
    // Nothing in the input says which decimal mark it uses. The option settles it, where the next
    // row shows the choice a semicolon file gets without one.
    QTest::newRow("decimal points forced in a semicolon file of whole numbers")
        << QStringList{"-c", "--decimal-point"} << QByteArray("25;20\n") << none
        << QByteArray("25;20;63.3\n") << QByteArray() << 0;
    QTest::newRow("a semicolon file of whole numbers writes decimal commas")
        << QStringList{"-c"} << QByteArray("25;20\n") << none << QByteArray("25;20;63,3\n")
        << QByteArray() << 0;
    // Comma as separator and as decimal mark go together because such numbers are quoted. The wet
    // bulb 20.1 shows that a point is still read, and the figure itself comes out quoted.
    QTest::newRow("decimal commas forced with commas as separator, figures quoted")
        << QStringList{"-c", "--decimal-comma", "--separator", ","} << QByteArray("\"25,3\",20.1\n")
        << none << QByteArray("\"25,3\",20.1,\"62,2\"\n") << QByteArray() << 0;
    // The output keeps the field's bytes, while the message shows them decoded. The next row
    // forces another encoding on the same bytes: the same output, another text in the message.
    QTest::newRow("a CP932 field shown in the message as its text")
        << QStringList{"-c"} << QByteArray("dry,wet\n\x8c\x87\x91\xaa,20\n") << none
        << QByteArray("dry,wet,relative_humidity\n\x8c\x87\x91\xaa,20,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"欠測\" is "
                      "not a number\n")
        << 1;
    QTest::newRow("a character set forced")
        << QStringList{"-c", "--encoding", "windows-1252"}
        << QByteArray("dry,wet\n\x8c\x87\x91\xaa,20\n") << none
        << QByteArray("dry,wet,relative_humidity\n\x8c\x87\x91\xaa,20,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"Œ‡‘ª\" is "
                      "not a number\n")
        << 1;
    QTest::newRow("an unknown character set")
        << QStringList{"-c", "--encoding", "latin9"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --encoding is utf-8, cp932 or windows-1252, not latin9" + Usage << 2;
    // Refused whatever the order of the two, as neither overrules the other; the input is empty
    // because the arguments alone decide.
    QTest::newRow("both decimal marks forced")
        << QStringList{"-c", "--decimal-comma", "--decimal-point"} << QByteArray() << none
        << QByteArray()
        << "wetra-calc: --decimal-comma and --decimal-point do not go together" + Usage << 2;
}

void TestWetraCalc::conversions()
{
    CheckCase();
}

// Conversions with empty fields, bad rows and missing inputs.
void TestWetraCalc::conversionFaults_data()
{
    AddCaseColumns();
    const Files none;
    const Files household{{"wetra.dat", "1013\r\n0.0008\r\nFalse\r\n"}};
    // An empty field or line is a missing reading and no fault: it gives an empty result without a
    // message and leaves the status at 0. An empty line becomes a lone separator.
    QTest::newRow("empty fields give an empty result")
        << QStringList{"-c"} << QByteArray("25,20\n,20\n25,\n\n30,25\n") << none
        << QByteArray("25,20,63.3\n,20,\n25,,\n,\n30,25,66.8\n") << QByteArray() << 0;
    QTest::newRow("bad rows: a message each, the rest goes on")
        << QStringList{"-c", "in.csv"} << QByteArray()
        << Files{{"in.csv", "dry,wet\n25,20\nx,20\n25\n-300,20\n30,25\n"}}
        << QByteArray("dry,wet,relative_humidity\n25,20,63.3\nx,20,\n25,\n-300,20,\n30,25,66.8\n")
        << QByteArray("wetra-calc: in.csv:3: the dry-bulb field (column 1) \"x\" is not a number\n"
                      "wetra-calc: in.csv:4: no field 2\n"
                      "wetra-calc: in.csv:5: the dry-bulb field (column 1) \"-300\" is no reading: "
                      "readings are from -50 to 100 °C\n")
        << 1;
    // Without a closing quote the record runs to the end of the input and takes the LF with it, so
    // the separator of the empty result comes after that LF and no line end follows.
    QTest::newRow("a quote left open to the end")
        << QStringList{"-c"} << QByteArray("25,20\n\"30,25\n") << none
        << QByteArray("25,20,63.3\n\"30,25\n,")
        << QByteArray("wetra-calc: (standard input):2: a quoted field is not closed\n") << 1;
    // An empty line has no names, so no column name is added to it; it is treated as an empty
    // reading.
    QTest::newRow("an empty first line is a row, not a header")
        << QStringList{"-c"} << QByteArray("\n25,20\n") << none << QByteArray(",\n25,20,63.3\n")
        << QByteArray() << 0;
    QTest::newRow("a quote left open on the first line")
        << QStringList{"-c"} << QByteArray("\"25,20") << none << QByteArray("\"25,20,")
        << QByteArray("wetra-calc: (standard input):1: a quoted field is not closed\n") << 1;
    // A file that cannot be opened does not stop the others. The two that exist are converted each
    // in its own dialect, one with a header and commas, one without and with tabs, and the status
    // still tells of the failure.
    QTest::newRow("several files, one missing")
        << QStringList{"-c", "a.csv", "none.csv", "b.tsv"} << QByteArray()
        << Files{{"a.csv", "dry,wet\n25,20\n"}, {"b.tsv", "10\t8\n"}}
        << QByteArray("dry,wet,relative_humidity\n25,20,63.3\n10\t8\t76.5\n")
        << QByteArray("wetra-calc: none.csv: No such file or directory\n") << 1;
    QTest::newRow("a directory is no input")
        << QStringList{"-c", "."} << QByteArray() << none << QByteArray()
        << QByteArray("wetra-calc: .: not a regular file\n") << 1;
    // The - stands for standard input, and an option may follow it. The 61 shows that wetra.dat
    // counts in a conversion as it does for one reading.
    QTest::newRow("settings of the file in a conversion")
        << QStringList{"-c", "-", "-q"} << QByteArray("25,20\n") << household
        << QByteArray("25,20,61\n") << QByteArray() << 0;
    // The first two data rows fail in the same column, which suggests that the wrong column is
    // read, so the first message carries the hint with the names from the header. That message can
    // only go out once the second data row is known; later messages have no hint.
    QTest::newRow("a time column without --columns")
        << QStringList{"-c", "log.csv"} << QByteArray()
        << Files{{"log.csv", "time,dry,wet,note\n08:00,25,20,a\n08:10,25.5,20.1,b\n"}}
        << QByteArray("time,dry,wet,note,relative_humidity\n08:00,25,20,a,\n08:10,25.5,20.1,b,\n")
        << QByteArray("wetra-calc: log.csv:2: the dry-bulb field (column 1) \"08:00\" is not a "
                      "number (--columns picks the dry and wet columns, by number or by the first "
                      "line's names: time, dry, wet, note)\n"
                      "wetra-calc: log.csv:3: the dry-bulb field (column 1) \"08:10\" is not a "
                      "number\n")
        << 1;
    // The 20.5 before it shows that the file writes decimal points, so 18,5 is not read as a
    // number. The message says why and names the option that would read it.
    QTest::newRow("a quoted decimal comma in a file of decimal points")
        << QStringList{"-c"} << QByteArray("dry,wet\n20.5,15\n\"18,5\",15\n") << none
        << QByteArray("dry,wet,relative_humidity\n20.5,15,55.5\n\"18,5\",15,\n")
        << QByteArray("wetra-calc: (standard input):3: the dry-bulb field (column 1) \"18,5\" is "
                      "not a number; the file's numbers have decimal points, and --decimal-comma "
                      "reads commas\n")
        << 1;
    // The lengths 20 and 31 are given because of the zero byte in the second line. The field is
    // judged over its whole length, so the 2 before the zero byte does not count as a number,
    // while the blank after the last 20 does no harm.
    QTest::newRow("a field that only starts with a number")
        << QStringList{"-c"}
        << QByteArray("25,20\n25,2\x00"
                      "0\n25,20 \n",
                      20)
        << none
        << QByteArray("25,20,63.3\n25,2\x00"
                      "0,\n25,20 ,63.3\n",
                      31)
        << QByteArray(
               "wetra-calc: (standard input):2: the wet-bulb field (column 2) \"2\\x000\" is "
               "not a number\n")
        << 1;
    // The output passes the bytes on unchanged, as they are the user's data; only the message
    // shows them escaped. The first line is a reading, so there are no names and no hint, though
    // two rows fail in one column.
    QTest::newRow("an escape sequence in a bad field")
        << QStringList{"-c"} << QByteArray("25,20\n\x1b]0;t\x07,20\n\x1b[2J,1\n") << none
        << QByteArray("25,20,63.3\n\x1b]0;t\x07,20,\n\x1b[2J,1,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) "
                      "\"\\x1b]0;t\\x07\" is not a number\n"
                      "wetra-calc: (standard input):3: the dry-bulb field (column 1) "
                      "\"\\x1b[2J\" is not a number\n")
        << 1;
    // The list of names starts with time and not with the mark, which is split off before the
    // header is read.
    QTest::newRow("the columns hint names the fields without the byte-order mark")
        << QStringList{"-c"}
        << QByteArray("\xEF\xBB\xBF"
                      "time,dry,wet\r\n08:00,25,20\r\n08:10,25.5,20.1\r\n")
        << none
        << QByteArray("\xEF\xBB\xBF"
                      "time,dry,wet,relative_humidity\r\n08:00,25,20,\r\n08:10,25.5,20.1,\r\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"08:00\" is "
                      "not a number (--columns picks the dry and wet columns, by number or by the "
                      "first line's names: time, dry, wet)\n"
                      "wetra-calc: (standard input):3: the dry-bulb field (column 1) \"08:10\" is "
                      "not a number\n")
        << 1;
    // Two rows in a row fail in one column, but the first line was empty and gives no names to
    // choose from, so the hint is left out.
    QTest::newRow("no header, no names: no columns hint")
        << QStringList{"-c"} << QByteArray("\nx,20\ny,20\n") << none
        << QByteArray(",\nx,20,\ny,20,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"x\" is not "
                      "a number\n"
                      "wetra-calc: (standard input):3: the dry-bulb field (column 1) \"y\" is not "
                      "a number\n")
        << 1;
    QTest::newRow("a good row between two bad ones: no columns hint")
        << QStringList{"-c"} << QByteArray("dry,wet\nx,20\n25,20\ny,20\n") << none
        << QByteArray("dry,wet,relative_humidity\nx,20,\n25,20,63.3\ny,20,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"x\" is not "
                      "a number\n"
                      "wetra-calc: (standard input):4: the dry-bulb field (column 1) \"y\" is not "
                      "a number\n")
        << 1;
    // 45306.33 is a proper number, so only the bounds show that the column holds no temperatures.
    // Failing the bounds twice in one column brings the hint just as text that is no number does.
    QTest::newRow("a date serial where the dry bulb should be: no reading, columns hinted")
        << QStringList{"-c"} << QByteArray("date,dry,wet\n45306.33,25,20\n45306.34,25.5,20.1\n")
        << none
        << QByteArray("date,dry,wet,relative_humidity\n45306.33,25,20,\n45306.34,25.5,20.1,\n")
        << QByteArray("wetra-calc: (standard input):2: the dry-bulb field (column 1) \"45306.33\" "
                      "is no reading: readings are from -50 to 100 °C (--columns picks the dry and "
                      "wet columns, by number or by the first line's names: date, dry, wet)\n"
                      "wetra-calc: (standard input):3: the dry-bulb field (column 1) \"45306.34\" "
                      "is no reading: readings are from -50 to 100 °C\n")
        << 1;
    // Both bounds belong to the range: 100 and -50 are converted, and -50.1 is refused.
    QTest::newRow("the readings' bounds are readings")
        << QStringList{"-c"} << QByteArray("100,100\n-50,-50\n-50.1,-50\n") << none
        << QByteArray("100,100,100\n-50,-50,100\n-50.1,-50,\n")
        << QByteArray("wetra-calc: (standard input):3: the dry-bulb field (column 1) \"-50.1\" is "
                      "no reading: readings are from -50 to 100 °C\n")
        << 1;
    // With several inputs a last line without a line end gets one, else the next file's first line
    // would join it. The first file gets the CR LF it uses; the other two hold no line end to
    // follow and get LF.
    QTest::newRow("several files: each one's last line ends, in its own line end")
        << QStringList{"-c", "a.csv", "b.csv", "c.csv"} << QByteArray()
        << Files{{"a.csv", "25,20\r\n30,25"}, {"b.csv", "20,15"}, {"c.csv", "10,8"}}
        << QByteArray("25,20,63.3\r\n30,25,66.8\r\n20,15,58.7\n10,8,76.5\n") << QByteArray() << 0;
    // The first file has both names and could be converted, yet its rows are not written: the
    // names are looked up in the files before the output begins, so a usage error leaves no half
    // result.
    QTest::newRow("several files: a name one of them lacks, nothing written")
        << QStringList{"-c", "--columns", "dry,wet", "a.csv", "b.csv"} << QByteArray()
        << Files{{"a.csv", "dry,wet\n25,20\n"}, {"b.csv", "t,tw\n25,20\n"}} << QByteArray()
        << "wetra-calc: b.csv: no column named \"dry\" in the first line, whose names are: t, tw" +
               Usage
        << 2;
    // As with a temperature of 1e999, the value passes as a number and fails in the computation.
    // Each row gets its own message and an empty result, and the run goes on to the end.
    QTest::newRow("a pressure beyond the double range faults every row")
        << QStringList{"-c", "-p", "1e999"} << QByteArray("25,20\n30,25\n") << none
        << QByteArray("25,20,\n30,25,\n")
        << QByteArray("wetra-calc: (standard input):1: cannot compute: overflow\n"
                      "wetra-calc: (standard input):2: cannot compute: overflow\n")
        << 1;
    // The line after the mark is itself a reading, and here no encoding is forced: 25 is read
    // without the mark, and the mark stays at the head of the output.
    QTest::newRow("byte-order mark before a header") << QStringList{"-c"}
                                                     << QByteArray("\xEF\xBB\xBF"
                                                                   "25,20\n")
                                                     << none
                                                     << QByteArray("\xEF\xBB\xBF"
                                                                   "25,20,63.3\n")
                                                     << QByteArray() << 0;
}

void TestWetraCalc::conversionFaults()
{
    CheckCase();
}

// Tables in each format, and the version.
void TestWetraCalc::tables_data()
{
    AddCaseColumns();
    const Files none;
    const Files household{{"wetra.dat", "1013\r\n0.0008\r\nFalse\r\n"}};
    // Rows are dry-bulb temperatures, and a column is the difference by which the wet bulb lies
    // below them: the cell at 2 and 0.5 is the reading 2 and 1.5. The columns are padded on the
    // left so that the figures line up at their right ends.
    QTest::newRow("text table") << QStringList{"--table", "--dry", "0:2:1", "--difference",
                                               "0:1:0.5"}
                                << QByteArray() << none
                                << QByteArray("dry\\difference   0  0.5    1\n"
                                              "             0 100   91 82.1\n"
                                              "             1 100 91.4 82.9\n"
                                              "             2 100 91.8 83.6\n")
                                << QByteArray() << 0;
    // The lines end in CR LF, unlike those of the text table. The labels are 0.1, 0.2 and 0.3 as a
    // person would write them, not the sums that repeated adding gives in doubles.
    QTest::newRow("csv table, tenth steps as typed")
        << QStringList{"--table",     "--format",     "csv",      "--dry",
                       "0.1:0.3:0.1", "--difference", "0:0.2:0.1"}
        << QByteArray() << none
        << QByteArray("dry\\difference,0,0.1,0.2\r\n0.1,100,98.2,96.4\r\n0.2,100,98.2,96.4\r\n0.3,"
                      "100,98.2,96.4\r\n")
        << QByteArray() << 0;
    // The expected page is complete, so a change to a style rule or a heading shows up here. The
    // locale of this run is C.UTF-8, and the page is Japanese all the same; the settings in its
    // heading come from -t and -p.
    QTest::newRow("html table, self-contained, its heading naming the settings")
        << QStringList{"--table",   "--format", "html",      "--dry", "0:1:1", "--difference",
                       "0:0.5:0.5", "-t",       "household", "-p",    "1013"}
        << QByteArray() << none
        << QByteArray(
               "<!DOCTYPE html>\n"
               "<html lang=\"ja\">\n"
               "<head>\n"
               "<meta charset=\"utf-8\">\n"
               "<title>湿度表</title>\n"
               "<style>\n"
               "@page { size: A4 landscape; margin: 10mm; }\n"
               "body { margin: 0; font-family: \"IPAPGothic\", \"IPAGothic\", sans-serif; "
               "color: #000; }\n"
               "h1 { font-size: 14pt; margin: 0 0 1mm; }\n"
               "p { font-size: 9pt; margin: 0 0 2mm; }\n"
               "table { border-collapse: collapse; table-layout: fixed; font-size: 8pt; "
               "font-variant-numeric: tabular-nums; break-inside: avoid; }\n"
               "table + table { break-before: page; }\n"
               "th, td { width: 10mm; height: 3.6mm; box-sizing: border-box; border: 0.2mm solid "
               "#888; padding: 0 0.6mm; text-align: right; line-height: 3.2mm; white-space: "
               "nowrap; "
               "overflow: hidden; }\n"
               "th { background: #eee; }\n"
               "tbody tr:nth-child(5n) td, tbody tr:nth-child(5n) th { border-bottom: 0.4mm solid "
               "#000; }\n"
               "</style>\n"
               "</head>\n"
               "<body>\n"
               "<h1>湿度表（相対湿度 ％）</h1>\n"
               "<p>補正気圧 1013 mb（hPa）　乾湿定数 "
               "0.0008　家庭用温湿度計<br>行は乾球温度（℃）、列は乾球温度と湿球温度の差（℃）</p>\n"
               "<table>\n"
               "<thead>\n"
               "<tr><th>乾球＼差</th><th>0</th><th>0.5</th></tr>\n"
               "</thead>\n"
               "<tbody>\n"
               "<tr><th>0</th><td>100</td><td>89.8</td></tr>\n"
               "<tr><th>1</th><td>100</td><td>90.3</td></tr>\n"
               "</tbody>\n"
               "</table>\n"
               "</body>\n"
               "</html>\n")
        << QByteArray() << 0;
    // The upper bound is a 4 followed by the letter O, which makes it no decimal number.
    QTest::newRow("a table range in words")
        << QStringList{"--table", "--dry", "0:4O:1"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --dry needs FROM:TO:STEP in plain decimal numbers, not 0:4O:1" + Usage << 2;
    // The three numbers read well, so this is a different message from the row above: a range has
    // to run upwards with a step above 0.
    QTest::newRow("table with a negative step")
        << QStringList{"--table", "--dry", "10:0:-1"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --dry needs FROM <= TO and a STEP above 0" + Usage << 2;
    QTest::newRow("table format unknown")
        << QStringList{"--table", "--format", "pdf"} << QByteArray() << none << QByteArray()
        << "wetra-calc: --format is text, csv or html, not pdf" + Usage << 2;
    // The version line is the same under a locale that is not Japanese.
    QTest::newRow("version") << QStringList{"--version"} << QByteArray() << none
                             << QByteArray("湿度計算 Ver1.11 97-09-16\n") << QByteArray() << 0;
}

void TestWetraCalc::tables()
{
    CheckCase();
}

// Files as each spreadsheet or logger writes them, converted byte for byte into the expected
// file beside them (NAME.expected).
void TestWetraCalc::spreadsheetFiles_data()
{
    // The path of the file below the folder of test files. The program gets the last part of it as
    // its file name, and that is the name the expected messages show.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    QTest::newRow("Excel CSV UTF-8, with its byte-order mark, columns by name")
        << "excel-utf8.csv" << QStringList{"--columns", "乾球,湿球"} << QByteArray() << 0;
    QTest::newRow("Excel CSV on Japanese Windows, CP932, columns by UTF-8 name")
        << "excel-cp932.csv" << QStringList{"--columns", "乾球,湿球"} << QByteArray() << 0;
    QTest::newRow("Excel CSV in Germany: semicolons, decimal commas, CP1252")
        << "excel-semicolon.csv" << QStringList{"--columns", "2,3"} << QByteArray() << 0;
    // A refused file needs its .expected partner too, because the slot reads that file for every
    // row and ends the suite when it cannot be opened.
    QTest::newRow("Excel Unicode text: UTF-16LE, refused with a way out")
        << "excel-unicode.txt" << QStringList()
        << QByteArray("wetra-calc: excel-unicode.txt: a UTF-16 file (such as Excel's \"Unicode "
                      "text\"); save it as \"CSV UTF-8\" in Excel, as \"Text CSV\" with the "
                      "character set \"Unicode (UTF-8)\" in LibreOffice, or as \"Text "
                      "(configurable)\" with the encoding UTF-8 in Gnumeric, and convert that\n")
        << 1;
    QTest::newRow("a logger's file of lone CR line ends")
        << "logger-cr.csv" << QStringList{"--columns", "2,3"} << QByteArray() << 0;
    // LibreOffice Calc 7.4 and Gnumeric 1.12 in the locales of their users, every separator and
    // character set (spreadsheets/make-exports.sh made them, spreadsheets/expected.py the
    // expected files).
    QTest::newRow("LibreOffice de, default CSV: commas, quoted decimal commas")
        << "spreadsheets/lo-de-default.csv" << QStringList{"--columns", "2,3"} << QByteArray() << 0;
    // The same export as the row above but with the cells not saved as shown, which is what the
    // program's message about units advises.
    QTest::newRow("LibreOffice de, not as shown")
        << "spreadsheets/lo-de-not-as-shown.csv" << QStringList{"--columns", "2,3"} << QByteArray()
        << 0;
    // The names typed in UTF-8 hold a degree sign, which is one byte in the file's character set.
    // The match therefore depends on the header being decoded rightly.
    QTest::newRow("LibreOffice de, semicolons, Windows-1252 names")
        << "spreadsheets/lo-de-semicolon-1252.csv"
        << QStringList{"--columns", "Trocken °C,Feucht °C"} << QByteArray() << 0;
    QTest::newRow("LibreOffice fr, semicolons, Windows-1252 names")
        << "spreadsheets/lo-fr-semicolon-1252.csv" << QStringList{"--columns", "Sèche,Humide"}
        << QByteArray() << 0;
    QTest::newRow("LibreOffice fr, tabs, decimal commas")
        << "spreadsheets/lo-fr-tab.csv" << QStringList{"--columns", "Sèche,Humide"} << QByteArray()
        << 0;
    QTest::newRow("LibreOffice ja, Shift_JIS")
        << "spreadsheets/lo-ja-cp932.csv" << QStringList{"--columns", "乾球,湿球"} << QByteArray()
        << 0;
    // Semicolons would by themselves bring decimal commas; this file combines them with points, so
    // the numbers in it have to be looked at as well.
    QTest::newRow("LibreOffice en-US, semicolons with decimal points")
        << "spreadsheets/lo-en-semicolon.csv" << QStringList{"--columns", "dry,wet"} << QByteArray()
        << 0;
    QTest::newRow("Gnumeric de, semicolons, quoted decimal commas")
        << "spreadsheets/gn-de-semicolon.csv" << QStringList{"--columns", "2,3"} << QByteArray()
        << 0;
    QTest::newRow("Gnumeric fr, commas, quoted decimal commas")
        << "spreadsheets/gn-fr-comma.csv" << QStringList{"--columns", "Sèche,Humide"}
        << QByteArray() << 0;
    QTest::newRow("Gnumeric ja, CP932")
        << "spreadsheets/gn-ja-cp932.csv" << QStringList{"--columns", "乾球,湿球"} << QByteArray()
        << 0;
    QTest::newRow("Gnumeric en-US, tabs")
        << "spreadsheets/gn-en-tab.csv" << QStringList{"--columns", "2,3"} << QByteArray() << 0;
    QTest::newRow("LibreOffice's UTF-16, refused with the way out of each spreadsheet")
        << "spreadsheets/lo-unicode.csv" << QStringList()
        << QByteArray("wetra-calc: lo-unicode.csv: a UTF-16 file (such as Excel's \"Unicode "
                      "text\"); save it as \"CSV UTF-8\" in Excel, as \"Text CSV\" with the "
                      "character set \"Unicode (UTF-8)\" in LibreOffice, or as \"Text "
                      "(configurable)\" with the encoding UTF-8 in Gnumeric, and convert that\n")
        << 1;
    // The column names on the command line do not matter here. The kind of file is told first and
    // with status 1, where a search for the names would end in a usage error.
    QTest::newRow("an .xlsx workbook is refused, nothing written")
        << "spreadsheets/book.xlsx" << QStringList{"--columns", "dry,wet"}
        << QByteArray("wetra-calc: book.xlsx: a zip file, such as an .xlsx or .ods workbook, not a "
                      "CSV file; open it in the spreadsheet and save the sheet as CSV (LibreOffice "
                      "and Gnumeric: "
                      "\"Text CSV\", Excel: \"CSV UTF-8\")\n")
        << 1;
    QTest::newRow("an .ods workbook is refused")
        << "spreadsheets/book.ods" << QStringList()
        << QByteArray("wetra-calc: book.ods: a zip file, such as an .xlsx or .ods workbook, not a "
                      "CSV file; open it in the spreadsheet and save the sheet as CSV (LibreOffice "
                      "and Gnumeric: "
                      "\"Text CSV\", Excel: \"CSV UTF-8\")\n")
        << 1;
    QTest::newRow("an old Excel workbook is refused")
        << "spreadsheets/book.xls" << QStringList()
        << QByteArray("wetra-calc: book.xls: an old Excel workbook (.xls), not a CSV file; open it "
                      "in the spreadsheet and save the sheet as CSV (LibreOffice and Gnumeric: "
                      "\"Text CSV\", Excel: \"CSV UTF-8\")\n")
        << 1;
}

void TestWetraCalc::spreadsheetFiles()
{
    // Copies one file into a fresh directory, converts it there and compares the bytes with the
    // expected file. Giving the program a copy keeps the path of the test files out of its
    // messages.
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    // Opened without the text flag, so CR LF pairs and marks reach the comparison untouched.
    // qFatal is used since QtTest's checks return from the function they stand in, and this one
    // has to return bytes.
    const auto bytesOf = [](const QString &file) {
        QFile f(QStringLiteral(WETRA_CLI_FILES "/") + file);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        return f.readAll();
    };
    // Only the last part of the path is kept: spreadsheets/book.ods becomes book.ods. RunCalc
    // makes no folders, so a key with a slash in it could not be written.
    const QString file = QFileInfo(name).fileName();
    const Run run =
        RunCalc(QStringList{"-c"} + options + QStringList{file}, {}, Files{{file, bytesOf(name)}});
    QCOMPARE(run.out, bytesOf(name + ".expected"));
    QTEST(run.err, "err");
    QTEST(run.status, "status");
}

namespace {

// The text of a whole number of hundredths, built from its digits: -80 gives "-0.8", 2025
// gives "20.25", 500 gives "5".
QString Hundredths(int hundredths)
{
    // The sign is set aside because integer division would lose it: -80 / 100 is 0, and the text
    // would come out as 0.8. It is put back in front at the end.
    const int magnitude = std::abs(hundredths);
    QString text = QString::number(magnitude / 100);
    const int fraction = magnitude % 100;
    // Three cases keep trailing zeros out. For 105 the fraction is 5, padded to 05, giving 1.05;
    // for 80 it ends in a zero and is cut to one digit, giving 0.8; for 500 it is 0 and no point
    // is written.
    if (fraction % 10 != 0)
        text += '.' + QString::number(fraction).rightJustified(2, '0');
    else if (fraction != 0)
        text += '.' + QString::number(fraction / 10);
    return (hundredths < 0 ? "-" : "") + text;
}

// Goes through Hundredths to share its handling of signs and zeros: -95 becomes -950 and gives
// \"-9.5\", and -100 becomes -1000 and gives \"-10\".
QString Tenths(int tenths)
{
    return Hundredths(tenths * 10);
}

// Both ends are included: from -100 to 0 gives the 101 texts from \"-10\" over \"-9.9\" to \"0\".
// Counting in whole tenths keeps rounding errors out of the expected labels.
QList<QString> TenthsFromTo(int from, int to)
{
    QList<QString> texts;
    for (int t = from; t <= to; ++t)
        texts.append(Tenths(t));
    return texts;
}

} // namespace

// Labels of tenth and hundredth steps are the exact decimals, where adding 0.1 over and over in
// doubles drifts to -0.799999999999999; and every cell is what a reading of the labels' texts
// gives.
void TestWetraCalc::tableLabelsAreExactDecimals_data()
{
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QList<QString>>("rows");
    QTest::addColumn<QList<QString>>("columns");
    // One column of difference 0 keeps the table to 101 cells. The slot starts the program once
    // more for each cell, so the size of a row here is also its running time.
    QTest::newRow("rows -10:0:0.1") << "-10:0:0.1"
                                    << "0:0:1" << TenthsFromTo(-100, 0) << QList<QString>{"0"};
    // Negative differences put the wet bulb above the dry one: at a dry bulb of 0 and a difference
    // of -5 the reading is 0 and 5.
    QTest::newRow("columns -5:4.9:0.1")
        << "0:0:1"
        << "-5:4.9:0.1" << QList<QString>{"0"} << TenthsFromTo(-50, 49);
    QTest::newRow("hundredth steps, rows 20:21:0.25 and columns 0:0.1:0.05")
        << "20:21:0.25"
        << "0:0.1:0.05" << QList<QString>{"20", "20.25", "20.5", "20.75", "21"}
        << QList<QString>{"0", "0.05", "0.1"};
}

void TestWetraCalc::tableLabelsAreExactDecimals()
{
    QFETCH(QString, dry);
    QFETCH(QString, difference);
    QFETCH(QList<QString>, rows);
    QFETCH(QList<QString>, columns);
    // The table is taken as CSV because it is easy to split; commas occur in it only between
    // cells.
    const Run run =
        RunCalc({"--table", "--format", "csv", "--dry", dry, "--difference", difference});
    QCOMPARE(run.status, 0);
    QList<QByteArray> lines = run.out.split('\n');
    // The piece after the last LF has to be empty, which shows that the table ends with a line
    // end. Taking it off here also keeps it from being read as a row below.
    QCOMPARE(lines.takeLast(), QByteArray());
    // chopped(1) removes the CR that is left when a line ending in CR LF is split at the LF.
    // Without it the last column's label would carry the CR.
    const QList<QByteArray> heading = lines.takeFirst().chopped(1).split(',');
    QList<QString> shownColumns, shownRows;
    // Starts at 1, since the first cell of the heading is the corner label and not a difference.
    for (qsizetype c = 1; c < heading.size(); ++c)
        shownColumns.append(QString::fromUtf8(heading[c]));
    QCOMPARE(shownColumns, columns);
    for (const QByteArray &line : lines) {
        const QList<QByteArray> cells = line.chopped(1).split(',');
        shownRows.append(QString::fromUtf8(cells[0]));
        // Every cell of the row, against a reading of dry and dry - difference in hundredths.
        for (qsizetype c = 1; c < cells.size(); ++c) {
            // Rounded and not cut, because a decimal times 100 may fall just short in doubles:
            // 0.29 * 100 gives 28.999999999999996, which int() alone would make 28.
            const int dry = int(std::lround(cells[0].toDouble() * 100));
            const int difference = int(std::lround(heading[c].toDouble() * 100));
            // The wet bulb is worked out in whole hundredths, so its text is exact. For the labels
            // 20.25 and 0.05 that is 2025 - 5 = 2020, and the program is asked for 20.25 and 20.2.
            const QByteArray reading = RunCalc({Hundredths(dry), Hundredths(dry - difference)}).out;
            // A single reading ends in a line end and a cell does not, hence the added one.
            // Comparing the texts makes the rounding to tenths part of the check.
            QCOMPARE(cells[c] + '\n', reading);
        }
    }
    QCOMPARE(shownRows, rows);
}

// A table larger than one printed sheet is cut into sheets of its own, each a table with its
// column headings, rows and columns shared out evenly so that no sheet holds a lone row.
void TestWetraCalc::htmlSheets_data()
{
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QList<int>>("rows");    // rows of each sheet, in print order
    QTest::addColumn<QList<int>>("columns"); // cells in each sheet's heading row
    // 41 rows and 21 columns: both ends of a range count, so 0:40:1 has one row more than its 40
    // steps, and 0:10:0.5 one column more than its 20.
    QTest::newRow("the default table on one sheet")
        << "0:40:1"
        << "0:10:0.5" << QList<int>{41} << QList<int>{21};
    // The largest number of rows in these cases that still goes on one sheet; the next row has one
    // more and is cut.
    QTest::newRow("42 rows still one sheet") << "1:42:1"
                                             << "0:0:1" << QList<int>{42} << QList<int>{1};
    // Filling the first sheet to 42 would leave one row for the second. Shared out evenly the 43
    // rows become 22 and 21, the larger sheet first.
    QTest::newRow("43 rows: two sheets, no lone row")
        << "0:42:1"
        << "0:0:1" << QList<int>{22, 21} << QList<int>{1, 1};
    // 180 rows need five sheets of at most 42, as four would hold only 168; shared out that is 36
    // for each. Each sheet repeats the two column headings.
    QTest::newRow("180 rows: five even sheets")
        << "0:179:1"
        << "0:1:1" << QList<int>{36, 36, 36, 36, 36} << QList<int>{2, 2, 2, 2, 2};
    // The same sharing across the width: 27 columns become 14 and 13, and the single row appears
    // on both sheets.
    QTest::newRow("27 columns: two sheets side by side")
        << "0:0:1"
        << "0:26:1" << QList<int>{1, 1} << QList<int>{14, 13};
}

void TestWetraCalc::htmlSheets()
{
    QFETCH(QString, dry);
    QFETCH(QString, difference);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    const Run run =
        RunCalc({"--table", "--format", "html", "--dry", dry, "--difference", difference});
    QCOMPARE(run.status, 0);
    QList<int> sheetRows, sheetColumns;
    qsizetype at = 0;
    // Looks for the tag with its closing bracket, so the word table in the style rules does not
    // count. Each round handles one sheet, in the order of the page.
    while ((at = run.out.indexOf("<table>", at)) >= 0) {
        const qsizetype end = run.out.indexOf("</table>", at);
        const QByteArray sheet = run.out.mid(at, end - at);
        // Only the part before the end of the heading is searched for column cells, because each
        // body row starts with a th cell of its own.
        const QByteArray heading = sheet.mid(0, sheet.indexOf("</thead>"));
        // One is taken off for the corner cell above the row labels. The thead tag does not match
        // the search text, which has the bracket right after th.
        sheetColumns.append(int(heading.count("<th>")) - 1);
        // One is taken off for the heading row: a sheet with 22 rows of figures holds 23 tr tags.
        sheetRows.append(int(sheet.count("<tr>")) - 1);
        // Goes on from the closing tag of this sheet, which does not match the opening one, so the
        // same sheet is not found twice.
        at = end;
    }
    QCOMPARE(sheetRows, rows);
    QCOMPARE(sheetColumns, columns);
}

// The window's own cases, through the helper its tests use.
void TestWetraCalc::windowFigures_data()
{
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("constant");
    // The default pressure and constant, spelled out because the slot always passes both as
    // options and hands the same texts to ResultText.
    const QString p = "1007", K = "0.000662";
    QTest::newRow("worked example") << "25"
                                    << "20" << p << K;
    QTest::newRow("household constant") << "25"
                                        << "20" << p << "0.0008";
    QTest::newRow("constant 0") << "25"
                                << "20" << p << "0";
    // Each setting is tried at 0 on its own, this row for the pressure and the one above for the
    // constant, as 0 must count as a value in both.
    QTest::newRow("pressure 0") << "25"
                                << "20"
                                << "0" << K;
    QTest::newRow("equal") << "20"
                           << "20" << p << K;
    // A humidity above 100 is a figure like the others. The conversion may add a message about
    // such a row, and this slot compares only standard output.
    QTest::newRow("wet above dry") << "20"
                                   << "25" << p << K;
    QTest::newRow("large depression") << "40"
                                      << "5" << p << K;
    QTest::newRow("30 and 25") << "30"
                               << "25" << p << K;
    QTest::newRow("10 and 8") << "10"
                              << "8" << p << K;
    QTest::newRow("0 and -2") << "0"
                              << "-2" << p << K;
    QTest::newRow("frost") << "-5"
                           << "-6.5" << p << K;
    QTest::newRow("full-width") << "２５"
                                << "２０" << p << K;
    // All four texts use an exponent, with a small and a capital letter, so the options are held
    // to the same number forms as the temperatures.
    QTest::newRow("exponent form") << "2.5e1"
                                   << "2E1"
                                   << "1.007E3"
                                   << "6.62e-4";
    QTest::newRow("high pressure") << "35.7"
                                   << "28.15"
                                   << "1050" << K;
}

void TestWetraCalc::windowFigures()
{
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(QString, pressure);
    QFETCH(QString, constant);
    // The expected text comes from the helper and not from a literal, so the slot checks that two
    // programs agree; the literal figures are checked in the slots above.
    const QString shown = ResultText(dry, wet, pressure, constant);
    const Run single = RunCalc({"-p", pressure, "-k", constant, dry, wet});
    QCOMPARE(single.out, (shown + '\n').toUtf8());
    // The same texts as one line of a CSV input. The line holds numbers, so it is taken as a
    // reading and not as a header, and one line is expected back.
    const Run converted =
        RunCalc({"-p", pressure, "-k", constant, "-c"}, (dry + ',' + wet + '\n').toUtf8());
    QCOMPARE(converted.out, (dry + ',' + wet + ',' + shown + '\n').toUtf8());
}

// Many readings converted at once give, line by line, what the window shows for each.
void TestWetraCalc::convertedFiguresAreTheWindows()
{
    QByteArray input;
    QList<QString> expected;
    // Dry bulbs from -15 to 44.5 in steps of 0.7, each with 51 wet bulbs from 0 to 15 degrees
    // below, 4386 lines in all. The lowest wet bulb is -30, inside the bounds for readings, so no
    // line is refused and the status must be 0.
    for (int tenthsDry = -150; tenthsDry <= 450; tenthsDry += 7) {
        for (int tenthsDiff = 0; tenthsDiff <= 150; tenthsDiff += 3) {
            // Counting in whole tenths and dividing once gives short texts such as -14.3, where
            // adding 0.7 again and again would gather rounding errors.
            const QString dry = QString::number(tenthsDry / 10.0);
            const QString wet = QString::number((tenthsDry - tenthsDiff) / 10.0);
            input += (dry + ',' + wet + '\n').toUtf8();
            expected.append(ResultText(dry, wet, "1013.25", "0.0008"));
        }
    }
    // One run for all the lines, with settings that differ from the defaults, so a conversion that
    // ignored -p or -k would fail here.
    const Run run = RunCalc({"-c", "-p", "1013.25", "-k", "0.0008"}, input);
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // One piece more than there are lines: the empty one after the last line end.
    QCOMPARE(lines.size(), expected.size() + 1);
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromUtf8(lines[i].mid(lines[i].lastIndexOf(',') + 1)), expected[i]);
}

namespace {

// A conversion of in.csv, given by name or as standard input, on jobs threads (0: the default)
// in chunks of chunkBytes (0: the program's own size).
Run RunJobs(const QStringList &args, const QByteArray &input, bool named, int jobs, int chunkBytes,
            const QMap<QString, QString> &environment = {})
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("in.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    // Closed here because the QFile lives until the function returns; bytes still in its buffer
    // would otherwise be missing when the program reads the file.
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Taken out first, so that a value set in the surrounding environment cannot change what a
    // chunkBytes of 0 means.
    env.remove(QStringLiteral("WETRA_CALC_CHUNK_BYTES"));
    if (chunkBytes > 0)
        env.insert(QStringLiteral("WETRA_CALC_CHUNK_BYTES"), QString::number(chunkBytes));
    // The caller's variables go in last and win over those set above. The read-error cases use
    // this for the preloaded library and its settings.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    QStringList all = QStringList{"-c"} + args;
    // For 0 the option is left out, and the program picks its own number of threads.
    if (jobs > 0)
        all += QStringList{"--jobs", QString::number(jobs)};
    if (named)
        all.append(QStringLiteral("in.csv"));
    else
        process.setStandardInputFile(file.fileName());
    // No input pointer: the program reads the file by name or has it as its standard input, so
    // there is nothing to write to it.
    RunToEnd(process, all, nullptr);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// Builds the long repeated parts of the inputs and of the expected outputs alike, so both sides
// have the same count.
QByteArray Times(const QByteArray &bytes, int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += bytes;
    return all;
}

} // namespace

// Every number of jobs gives the output, the messages in their order and the status that
// RecordMix wrote beside its log, not merely what one job gives: a fault that one job and many
// share fails too. Chunks of 1 to 4096 bytes put a chunk boundary at nearly every byte of the
// small logs: inside quoted fields, their line ends and doubled quotes, between the CR and the
// LF of a line end, on the bad rows whose messages must keep their lines and order, and on the
// first data rows, whose held message a later chunk completes. The long log goes in the
// program's own chunks, over four of them, so the default jobs spread it too.
void TestWetraCalc::jobsGiveWhatOneJobGives_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    using Mix = RecordMix;
    // RecordMix carries the arguments and the expected results along with its input, so a row adds
    // only the list of chunk sizes.
    const auto row = [](const char *name, const Mix &mix, const QList<int> &chunks) {
        QTest::newRow(name) << mix.input << mix.args << chunks << mix.out << mix.err << mix.status;
    };
    // The small sizes cut within nearly every record, while 4096 lets a chunk hold many of them.
    const QList<int> small{1, 3, 8, 64, 4096};
    row("commas and points, the last line without a line end",
        Mix({',', '.'}, false, Mix::Opening::GoodRows, Mix::Ending::NoLineEnd, 300), small);
    row("commas and quoted decimal commas, names after a byte-order mark, an unclosed quote",
        Mix({',', ','}, true, Mix::Opening::GoodRows, Mix::Ending::UnclosedQuote, 300), small);
    row("semicolons and decimal commas, the first data rows failing in one column",
        Mix({';', ','}, false, Mix::Opening::SameColumnFails, Mix::Ending::LineEnd, 300), small);
    row("tabs and points, names",
        Mix({'\t', '.'}, true, Mix::Opening::SameColumnFails, Mix::Ending::NoLineEnd, 300), small);
    const Mix long_({',', '.'}, false, Mix::Opening::GoodRows, Mix::Ending::LineEnd, 80000);
    // Guards the premise of the last row: 4 * (1 << 18) is 1048576 bytes. If the mix became
    // shorter, the row would still pass but no longer spread over enough chunks, so this fails
    // instead and returns before the row is added.
    QVERIFY(long_.input.size() > 4 * (1 << 18));
    // A chunk size of 0 leaves the program's own in force; tiny chunks on a log this long would
    // take far more time.
    row("a log of over four of the program's own chunks", long_, {0});
}

void TestWetraCalc::jobsGiveWhatOneJobGives()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, args);
    QFETCH(QList<int>, chunks);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    // The two ways of input differ in the expected text only by the name in front of each message.
    for (const bool named : {true, false}) {
        // The replacement is made on a copy, since replace() changes the array it is called on and
        // err is needed unchanged for the named run.
        const QByteArray expectedErr =
            named ? err
                  : QByteArray(err).replace("wetra-calc: in.csv:", "wetra-calc: (standard input):");
        // Five thread counts, the 0 meaning the program's default. With two ways of input and five
        // chunk sizes a small log is converted 50 times, and each result is compared with the same
        // expected bytes.
        for (const int jobs : {1, 2, 3, 8, 0}) {
            for (const int chunkBytes : chunks) {
                const Run run = RunJobs(args, input, named, jobs, chunkBytes);
                // Names the combination for the failure message; the row's name alone would not
                // say which of its many runs went wrong.
                const QByteArray where = (named ? "named file, " : "standard input, ") +
                                         (jobs > 0 ? QByteArray::number(jobs) : "default") +
                                         " jobs, chunks of " + QByteArray::number(chunkBytes);
                QVERIFY2(run.out == out, where.constData());
                QVERIFY2(run.err == expectedErr, (where + "\n" + run.err).constData());
                QVERIFY2(run.status == status, where.constData());
            }
        }
    }
}

// A read that fails part way through the log, on a disk that readfault.cpp plays: for every
// number of jobs, the records before it are converted as RecordMix says, the record it cuts
// goes out as far as it came, with an empty result and a line end, and the messages before the
// error come in their order, then the error, then the count of the rows above saturation
// before it; the status is 1. The failure falls inside a field, at a record's end, between a CR
// and its LF, inside a quoted note, and among the first records, which decide the dialect.
void TestWetraCalc::readErrorAtAnyJobs_data()
{
    // There is no status column: a read error gives 1 in each of these cases, and the slot checks
    // for that directly.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<int>>("chunks");
    // The offset in bytes at which reading begins to fail; it is handed to the preloaded library
    // as a decimal text.
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    using Mix = RecordMix;
    // Adds one row for each place that the mix names as worth cutting at, with the output and
    // messages that cutAt gives for that offset.
    const auto rows = [](const char *name, const Mix &mix, const QList<int> &chunks) {
        for (const auto &[where, at] : mix.cutPoints()) {
            const Mix::Cut cut = mix.cutAt(at);
            QTest::addRow("%s, %s", name, where.constData())
                << mix.input << mix.args << chunks << at << cut.out << cut.err;
        }
    };
    // 3 and 64 are sizes in bytes, 0 the program's own, where the whole small log fits into one
    // chunk and the error falls inside it.
    rows("commas and points",
         Mix({',', '.'}, false, Mix::Opening::GoodRows, Mix::Ending::LineEnd, 300), {3, 64, 0});
    rows("semicolons and decimal commas",
         Mix({';', ','}, true, Mix::Opening::GoodRows, Mix::Ending::LineEnd, 300), {5, 0});
    rows("a log of over four of the program's own chunks",
         Mix({',', '.'}, false, Mix::Opening::GoodRows, Mix::Ending::LineEnd, 80000), {0});
}

void TestWetraCalc::readErrorAtAnyJobs()
{
#ifdef _WIN32
    QSKIP("the failing reads come from a library that Linux's dynamic linker preloads");
#else
    QFETCH(QByteArray, input);
    QFETCH(QStringList, args);
    QFETCH(QList<int>, chunks);
    QFETCH(qsizetype, at);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // The sanitizers' runtime would have to come first among the libraries loaded.
    const QMap<QString, QString> fault{
        {"LD_PRELOAD", WETRA_READ_FAULT},
        {"WETRA_READ_FAULT_FILE", "in.csv"},
        {"WETRA_READ_FAULT_AT", QString::number(at)},
        {"ASAN_OPTIONS",
         qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0")}};
    // Both ways of input have to meet the failing disk: the library is told the file's name, and
    // standard input is that same file.
    for (const bool named : {true, false}) {
        const QByteArray expectedErr =
            named ? err
                  : QByteArray(err).replace("wetra-calc: in.csv:", "wetra-calc: (standard input):");
        for (const int jobs : {1, 2, 3, 8, 0}) {
            for (const int chunkBytes : chunks) {
                const Run run = RunJobs(args, input, named, jobs, chunkBytes, fault);
                const QByteArray where = (named ? "named file, " : "standard input, ") +
                                         (jobs > 0 ? QByteArray::number(jobs) : "default") +
                                         " jobs, chunks of " + QByteArray::number(chunkBytes);
                // Shows the last 200 bytes of the output, as the cut is at its end and the long
                // log would flood the report.
                QVERIFY2(run.out == out, (where + "\n" + run.out.right(200)).constData());
                QVERIFY2(run.err == expectedErr, (where + "\n" + run.err).constData());
                QVERIFY2(run.status == 1, where.constData());
            }
        }
    }
#endif
}

// Among several files, the one a read error cuts still ends with a line end before the next
// one's first line, which is converted as its own; the error is told after the cut file's
// messages, a held one included, and before the next file's. Written by hand: the log holds
// 8 + 6 + 4 + 7 + 6 bytes.
void TestWetraCalc::readErrorAmongSeveralFiles_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("outOfA");
    QTest::addColumn<QByteArray>("errOfA");
    // The records end at the offsets 8, 14, 18, 25 and 31. The rows below cut at 27, 25, 24 and
    // 18.
    const QByteArray log = "dry,wet\n25,20\nx,1\n30,25\r\n10,8\r\n";
    const QByteArray before = "dry,wet,relative_humidity\n25,20,63.3\nx,1,\n";
    const QByteArray messages =
        "wetra-calc: a.csv:3: the dry-bulb field (column 1) \"x\" is not a number\n"
        "wetra-calc: a.csv: Input/output error\n";
    // 27 is two bytes into 10,8, so the record is written as 10 with an empty result. It gets CR
    // LF, the line end of the record before it, and no message about its missing field.
    QTest::newRow("inside the last record") << log << 27 << before + "30,25,66.8\r\n10,\r\n"
                                            << messages;
    QTest::newRow("at a record's end") << log << 25 << before + "30,25,66.8\r\n" << messages;
    // At 24 the LF of 30,25 has not come. The CR alone ends the record, which is complete and
    // converted, and the output has the CR without an LF.
    QTest::newRow("between a CR and its LF") << log << 24 << before + "30,25,66.8\r" << messages;
    QTest::newRow("right after a bad row") << log << 18 << before << messages;
    // The first data row's message waits for the next data row, which the error cut: it is
    // told, without the hint that only that row could have called for, before the error.
    QTest::newRow("inside the row that would complete a held message")
        << QByteArray("dry,wet\nx,20\ny,20\n25,20\n") << 14
        << QByteArray("dry,wet,relative_humidity\nx,20,\ny,\n")
        << QByteArray("wetra-calc: a.csv:2: the dry-bulb field (column 1) \"x\" is not a number\n"
                      "wetra-calc: a.csv: Input/output error\n");
}

void TestWetraCalc::readErrorAmongSeveralFiles()
{
#ifdef _WIN32
    QSKIP("the failing reads come from a library that Linux's dynamic linker preloads");
#else
    QFETCH(QByteArray, a);
    QFETCH(int, at);
    QFETCH(QByteArray, outOfA);
    QFETCH(QByteArray, errOfA);
    QTemporaryDir dir;
    const Files files{{"a.csv", a}, {"b.csv", "20,15\ny,1\n"}};
    // Written once for all the runs of this row, as they only read the files. Each QFile is closed
    // at the end of its round, before the first start.
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(dir.filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
    for (const int jobs : {1, 2, 3, 8, 0}) {
        for (const int chunkBytes : {3, 0}) {
            QProcess process;
            process.setWorkingDirectory(dir.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WETRA_READ_FAULT));
            // Only a.csv fails; b.csv is read to its end by the same process, so the fault must
            // not be carried over to it.
            env.insert(QStringLiteral("WETRA_READ_FAULT_FILE"), QStringLiteral("a.csv"));
            env.insert(QStringLiteral("WETRA_READ_FAULT_AT"), QString::number(at));
            // Appends to the options that are already set, so a sanitizer build keeps its other
            // settings. The addition lets the library be preloaded ahead of the sanitizer's
            // runtime.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
            env.remove(QStringLiteral("WETRA_CALC_CHUNK_BYTES"));
            if (chunkBytes > 0)
                env.insert(QStringLiteral("WETRA_CALC_CHUNK_BYTES"), QString::number(chunkBytes));
            process.setProcessEnvironment(env);
            QStringList args{"-c", "a.csv", "b.csv"};
            if (jobs > 0)
                args += QStringList{"--jobs", QString::number(jobs)};
            process.start(QStringLiteral(WETRA_CALC), args);
            // Waits directly and not through RunToEnd, so a run that hangs fails this row and the
            // suite goes on with the others.
            QVERIFY(process.waitForFinished(60000));
            const QByteArray where = (jobs > 0 ? QByteArray::number(jobs) : "default") +
                                     " jobs, chunks of " + QByteArray::number(chunkBytes);
            // The figures of b.csv follow at once on the cut end of a.csv. If the cut record had
            // no line end, 20,15 would stand on the same line.
            QVERIFY2(process.readAllStandardOutput() == outOfA + "20,15,58.7\ny,1,\n",
                     where.constData());
            // The order is checked as well: the messages of a.csv, its read error, then the
            // message of b.csv, even when several threads work on them.
            QVERIFY2(process.readAllStandardError() ==
                         errOfA + "wetra-calc: b.csv:2: the dry-bulb field (column 1) \"y\" is not "
                                  "a number\n",
                     where.constData());
            // The status is 1 although b.csv was read and written to its end.
            QVERIFY2(process.exitCode() == 1, where.constData());
        }
    }
#endif
}

// Records after the first, against outputs written by hand: converted whole, in pieces of a
// few bytes (which the converter scans across reads) and on 1, 2, 3, 8 and the default number
// of threads in chunks of a few bytes, from a named file and from standard input. Each is what
// every way gives, so a fault that one job and many share still fails.
void TestWetraCalc::laterRecordsAtAnyJobs_data()
{
    // The status is not a column here; the slot derives it from whether messages are expected.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // Sizes that do not divide one another, so the cuts fall in different places of the same
    // records; 4096 takes each of the short inputs in one chunk.
    const QList<int> small{1, 2, 3, 5, 8, 13, 4096};
    QTest::newRow("a doubled quote right before a quoted line end")
        << QStringList{}
        << QByteArray("dry,wet,note\n25,20,\"a \"\"\nb\"\n30,25,\"\"\"\r\n\"\"\"\nx,1\n") << small
        << QByteArray("dry,wet,note,relative_humidity\n25,20,\"a \"\"\nb\",63.3\n"
                      "30,25,\"\"\"\r\n\"\"\",66.8\nx,1,\n")
        << QByteArray(
               "wetra-calc: in.csv:6: the dry-bulb field (column 1) \"x\" is not a number\n");
    // \"3\"0 is the field 30 and \"2\"5 the field 25, which gives 66.8. The text after the closing
    // quote is neither dropped nor a fault.
    QTest::newRow("text after a closing quote belongs to the field")
        << QStringList{} << QByteArray("25,20\n\"3\"0,\"2\"5\n\"1\"0,8\n") << small
        << QByteArray("25,20,63.3\n\"3\"0,\"2\"5,66.8\n\"1\"0,8,76.5\n") << QByteArray();
    QTest::newRow("a quoted CR LF is one line")
        << QStringList{} << QByteArray("25,20\n30,25,\"c\r\nd\"\n10,8,\"e\r\nf\"\nx,1\n") << small
        << QByteArray("25,20,63.3\n30,25,\"c\r\nd\",66.8\n10,8,\"e\r\nf\",76.5\nx,1,\n")
        << QByteArray(
               "wetra-calc: in.csv:6: the dry-bulb field (column 1) \"x\" is not a number\n");
    // One byte more than 1 MiB, just enough for the record to be passed through and not converted.
    const QByteArray plainLong((1 << 20) + 1, 'x');
    QTest::newRow("the lines after records over 1 MiB")
        << QStringList{}
        << "25,20\n\"" + Times("a,b\r\n", 300000) + "x\",1,2\r\n30,25\n" + plainLong + "\r\nq,1\n"
        << QList<int>{1000, 65536}
        << "25,20,63.3\n\"" + Times("a,b\r\n", 300000) + "x\",1,2,\r\n30,25,66.8\n" + plainLong +
               ",\r\nq,1,\n"
        << QByteArray("wetra-calc: in.csv:2: a line longer than 1 MiB\n"
                      "wetra-calc: in.csv:300004: a line longer than 1 MiB\n"
                      "wetra-calc: in.csv:300005: the dry-bulb field (column 1) \"q\" is not a "
                      "number\n");
    // A row without figures gets as many separators as there are columns to add, five. They are
    // appended to what the row has: 30 lacks its wet field, and the gap is not filled. The empty
    // line and the one without a dry bulb pass without a message.
    QTest::newRow("--all: five empty columns on an empty, a bad and a short row")
        << QStringList{"--all"} << QByteArray("25,20\n\nx,1\n,20\n30\n25,20\n") << small
        << QByteArray("25,20,63.3,20,17.5,14.6,8.5\n,,,,,\nx,1,,,,,\n,20,,,,,\n30,,,,,\n"
                      "25,20,63.3,20,17.5,14.6,8.5\n")
        << QByteArray("wetra-calc: in.csv:3: the dry-bulb field (column 1) \"x\" is not a number\n"
                      "wetra-calc: in.csv:5: no field 2\n");
    // The first ten records decide the dialect and are converted before any chunk; here the
    // first data row, and its held message, come after them, in the chunks.
    QByteArray noFields;
    for (int line = 2; line <= 12; ++line)
        noFields += "wetra-calc: in.csv:" + QByteArray::number(line) + ": no field 3\n";
    QTest::newRow("a held message after eleven rows without the columns")
        << QStringList{"--columns", "dry,wet"}
        << "place,dry,wet\n" + Times("a\n", 11) + "b,x,20\nc,y,20\nd,25,20\n"
        << small
        << "place,dry,wet,relative_humidity\n" + Times("a,\n", 11) +
               "b,x,20,\nc,y,20,\nd,25,20,63.3\n"
        << noFields +
               "wetra-calc: in.csv:13: the dry-bulb field (column 2) \"x\" is not a number "
               "(--columns picks the dry and wet columns, by number or by the first line's "
               "names: place, dry, wet)\n"
               "wetra-calc: in.csv:14: the dry-bulb field (column 2) \"y\" is not a number\n";
    QTest::newRow("wet above dry: counted over every chunk, told once at the end")
        << QStringList{} << QByteArray("25,20\n20,25\nx,1\n20,25\n10,12\n") << small
        << QByteArray("25,20,63.3\n20,25,149.8\nx,1,\n20,25,149.8\n10,12,125.1\n")
        << QByteArray("wetra-calc: in.csv:3: the dry-bulb field (column 1) \"x\" is not a number\n"
                      "wetra-calc: in.csv: 3 rows have the wet bulb above the dry bulb, a humidity "
                      "above 100 %, the first at line 2; the figures are kept\n");
}

void TestWetraCalc::laterRecordsAtAnyJobs()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, chunks);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    for (const bool named : {true, false}) {
        const QByteArray expectedErr =
            named ? err
                  : QByteArray(err).replace("wetra-calc: in.csv:", "wetra-calc: (standard input):");
        for (const int jobs : {1, 2, 3, 8, 0}) {
            // Puts the program's own chunk size in front of the row's list, so each input is also
            // converted without forced cuts.
            for (const int chunkBytes : QList<int>{0} + chunks) {
                const Run run = RunJobs(args, input, named, jobs, chunkBytes);
                const QByteArray where = (named ? "named file, " : "standard input, ") +
                                         (jobs > 0 ? QByteArray::number(jobs) : "default") +
                                         " jobs, chunks of " + QByteArray::number(chunkBytes);
                QVERIFY2(run.out == out, where.constData());
                QVERIFY2(run.err == expectedErr, (where + "\n" + run.err).constData());
                // Each of these rows that expects a message also holds a record that fails or is
                // too long, so a non-empty text goes with status 1.
                QVERIFY2(run.status == (err.isEmpty() ? 0 : 1), where.constData());
            }
        }
    }
}

void TestWetraCalc::jobsOption_data()
{
    AddCaseColumns();
    const Files none;
    // 0 is no way to ask for the default; that is done by leaving the option out. The bounds of 1
    // and 1024 are part of the message.
    QTest::newRow("--jobs 0") << QStringList{"-c", "--jobs", "0"} << QByteArray("25,20\n") << none
                              << QByteArray()
                              << "wetra-calc: --jobs needs a whole number from 1 to 1024, not 0" +
                                     Usage
                              << 2;
    QTest::newRow("-j in words") << QStringList{"-c", "-j", "all"} << QByteArray("25,20\n") << none
                                 << QByteArray()
                                 << "wetra-calc: --jobs needs a whole number from 1 to 1024, not "
                                    "all" +
                                        Usage
                                 << 2;
    // The joined form with = is split before the option is judged, so the message names --jobs
    // without its value.
    QTest::newRow("--jobs outside a conversion")
        << QStringList{"--jobs=2", "25", "20"} << QByteArray() << none << QByteArray()
        << "wetra-calc: option --jobs needs --convert" + Usage << 2;
    QTest::newRow("-j4 joined") << QStringList{"-c", "-j4"} << QByteArray("25,20\n") << none
                                << QByteArray("25,20,63.3\n") << QByteArray() << 0;
}

void TestWetraCalc::jobsOption()
{
    CheckCase();
}

void TestWetraCalc::help_data()
{
    // Each row checks just the first line of the help, which is enough to tell the language and
    // leaves the rest of the text free to change.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("English") << "C.UTF-8" << QByteArray("Usage: wetra-calc [SETTINGS] DRY WET");
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << QByteArray("使いかた: wetra-calc [設定] 乾球温度 湿球温度");
}

void TestWetraCalc::help()
{
    QFETCH(QString, locale);
    const Run run = RunCalc({"--help"}, {}, {}, locale);
    QCOMPARE(run.status, 0);
    // Everything before the first line end. The locale goes in as LC_ALL, which RunCalc sets.
    QTEST(run.out.left(run.out.indexOf('\n')), "firstLine");
    QVERIFY(run.err.isEmpty());
}

// Under a Japanese locale the messages are Japanese, as --help is; the fields stay as they are.
void TestWetraCalc::japaneseMessages_data()
{
    // There is no column for the output, as these rows are about the messages; the slot compares
    // standard error and the status.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    QTest::newRow("bad fields, the columns hinted")
        << QStringList{"-c"} << QByteArray("dry,wet\nx,20\ny,20\n")
        << QByteArray(
               "wetra-calc: (standard input):2: 乾球の欄（1 列目）\"x\" は数ではありません"
               "（乾球と湿球の列は --columns で、番号か1行目の名前で選べます: dry, wet）\n"
               "wetra-calc: (standard input):3: 乾球の欄（1 列目）\"y\" は数ではありません\n")
        << 1;
    QTest::newRow("a unit, and a row above saturation")
        << QStringList{"-c"} << QByteArray("dry,wet\n25℃,20\n20,25\n")
        << QByteArray(
               "wetra-calc: (standard input):2: 乾球の欄（1 列目）\"25℃\" は数ではありません。"
               "数の後に単位（\"℃\"）が付いています。単位なしで書き出してください"
               "（LibreOffice では \"Save cell content as shown\" を外します）\n"
               "wetra-calc: (standard input): 湿球が乾球より高い行が 1 行あります（湿度 100 % "
               "超、最初は 3 行目）。数字はそのまま出力しました\n")
        << 1;
    QTest::newRow("a name the header lacks")
        << QStringList{"-c", "--columns", "dry,wet"} << QByteArray("a,b\n")
        << QByteArray("wetra-calc: (standard input): 1行目に \"dry\" という名前の列がありません。"
                      "1行目の名前: a, b（wetra-calc --help を参照）\n")
        << 2;
}

void TestWetraCalc::japaneseMessages()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const Run run = RunCalc(args, input, {}, QStringLiteral("ja_JP.UTF-8"));
    QTEST(run.err, "err");
    QTEST(run.status, "status");
}

// A usage error speaks the language --help speaks: Japanese where LANG says so (and neither
// LC_ALL nor LC_MESSAGES is set), English under C; one line, the way to --help, status 2.
void TestWetraCalc::usageErrorsInBothLanguages_data()
{
    // The two texts are the bare sentences. The slot adds the program's name in front and the
    // pointer to --help behind, which differs between the languages.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("japanese");
    QTest::newRow("an unknown option")
        << QStringList{"--bogus", "25", "20"} << QByteArray("unknown option --bogus")
        << QByteArray("--bogus というオプションはありません");
    QTest::newRow("an option without its value")
        << QStringList{"25", "20", "-p"} << QByteArray("option -p needs a value")
        << QByteArray("オプション -p には値が必要です");
    QTest::newRow("a number out of its range")
        << QStringList{"-c", "--jobs", "0"}
        << QByteArray("--jobs needs a whole number from 1 to 1024, not 0")
        << QByteArray("--jobs は 1 から 1024 までの整数です。\"0\" は使えません");
    QTest::newRow("a value that is no number")
        << QStringList{"-p", "abc", "25", "20"}
        << QByteArray("--pressure needs a number, not \"abc\"")
        << QByteArray("--pressure の値 \"abc\" は数ではありません");
    QTest::newRow("a temperature that is no number")
        << QStringList{"25", "2x"} << QByteArray("the wet-bulb temperature \"2x\" is not a number")
        << QByteArray("湿球温度 \"2x\" は数ではありません");
    QTest::newRow("a value not among those an option takes")
        << QStringList{"-t", "sling", "25", "20"}
        << QByteArray("--type is aspirated or household, not sling")
        << QByteArray("--type は aspirated か household です。\"sling\" は使えません");
    QTest::newRow("two options that conflict")
        << QStringList{"-c", "--decimal-comma", "--decimal-point"}
        << QByteArray("--decimal-comma and --decimal-point do not go together")
        << QByteArray("--decimal-comma と --decimal-point は一緒には使えません");
    // The first mode given stands, and the message names the option that came after it.
    QTest::newRow("two modes") << QStringList{"--table", "-c"}
                               << QByteArray("option -c cannot be combined with the mode given")
                               << QByteArray(
                                      "オプション -c は、ほかに指定した動作と一緒には使えません");
    QTest::newRow("an option of another mode")
        << QStringList{"--jobs", "2", "25", "20"} << QByteArray("option --jobs needs --convert")
        << QByteArray("オプション --jobs は --convert と一緒に使います");
    QTest::newRow("a range the wrong way round")
        << QStringList{"--table", "--dry", "40:0:1"}
        << QByteArray("--dry needs FROM <= TO and a STEP above 0")
        << QByteArray("--dry では、始めを終わり以下に、刻みを 0 より大きくします");
    // No arguments at all: the message gives an example of use and the program does not start to
    // read standard input.
    QTest::newRow("no reading")
        << QStringList{}
        << QByteArray("give the dry-bulb and wet-bulb temperatures, as in wetra-calc 25 20")
        << QByteArray("乾球温度と湿球温度を、wetra-calc 25 20 のように指定してください");
}

void TestWetraCalc::usageErrorsInBothLanguages()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, japanese);
    // Each row is run twice, with an environment of its own and an empty directory, so no settings
    // file can cause an error of its own.
    for (const bool inJapanese : {false, true}) {
        QTemporaryDir dir;
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, and either of them left over from the surroundings
        // would decide the language in its place. RunCalc sets LC_ALL and so cannot be used here.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), inJapanese ? "ja_JP.UTF-8" : "C");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(WETRA_CALC), args);
        // Ends standard input at once, so a program that went on to a conversion despite the error
        // would finish and fail the comparison instead of waiting for input.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        const QByteArray expected =
            "wetra-calc: " +
            (inJapanese ? japanese + "（wetra-calc --help を参照）\n" : english + Usage);
        QCOMPARE(process.readAllStandardError(), expected);
        // A usage error leaves standard output empty, so a script that collects it gets no half
        // result.
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.exitCode(), 2);
    }
}

// Under a limit on the user's threads, a conversion on several jobs goes on with fewer, down to
// one, and gives the whole output: the limit is one process, the program itself, so no thread
// at all can start. Only root can run the program as another user with that limit.
void TestWetraCalc::threadsThatCannotStart()
{
#ifdef _WIN32
    QSKIP("a limit on the user's processes (prlimit) and another user are POSIX's");
#else
    // The slot needs root to change to another user; without it the slot is skipped, not failed.
    if (!Unprivileged::RunningAsRoot())
        QSKIP("needs root, to run wetra-calc as uid 65534 under a limit of one process");
    QTemporaryDir dir;
    QFile file(dir.filePath("in.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Twenty equal lines are enough work to hand out; the slot is about threads that cannot start,
    // and the whole output shows that no line was lost.
    for (int i = 0; i < 20; ++i)
        file.write("25,20\n");
    file.close();
    // A copy of the program beside its input: the build may lie in a folder that uid 65534
    // cannot enter, as a clone in a folder of mktemp -d does.
    const QString program = dir.filePath(QStringLiteral("wetra-calc"));
    QVERIFY(QFile::copy(QStringLiteral(WETRA_CALC), program));
    // Called when the input and the copy of the program are both in the folder, and before the
    // program is started as uid 65534.
    Unprivileged::HandOver(dir.path());
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // In the AddressSanitizer build the leak check at exit needs a thread of its own, which the
    // limit refuses whenever another process of uid 65534 runs (another suite's, beside this
    // one): it would abort the run. The limit is this row's fault; the leaks are the others'.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process.setProcessEnvironment(env);
    // setpriv changes the user first and then becomes prlimit, which sets the limit and becomes
    // the program, so all of this is one process. The limit counts processes of the user and does
    // not bind root, which is why the order matters. -j 4 asks for threads that the limit refuses.
    process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "prlimit",
                              "--nproc=1", program, "-c", "-q", "-j", "4", "in.csv"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Going on with fewer threads is no error, so it leaves neither a message nor a changed
    // status.
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("25,20,63.3\n").repeated(20));
#endif
}

// The figures the help file quotes are the program's own: each row runs one or two readings
// and looks for the help file's sentence with their output in it.
void TestWetraCalc::helpFileFigures_data()
{
    // Arguments of the first reading. Its output fills %1 in the sentence, and that of the second,
    // where there is one, fills %2.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("sentence");
    // The \\r\\n in the sentence is the line break of the help file at this place, so the file's
    // line ends and wrapping are part of the match.
    QTest::newRow("worked example, and the household constant")
        << QStringList{"25", "20"} << QStringList{"-k", "0.0008", "25", "20"}
        << "相対湿度は %1 ％です。乾湿定数が家庭用の 0.0008\r\nなら %2 ％になります。";
    // These settings give 61, as in the settings rows, so the sentence must show the figure
    // without a point. There is no second reading.
    QTest::newRow("a whole result shows no point")
        << QStringList{"-p", "1013", "-k", "0.0008", "25", "20"} << QStringList()
        << "湿球 20 ℃\r\nなら「%1」です";
    // Three pairs of temperatures, each computed at 1007 and at 1017, for the help file's lines on
    // what 10 mb of pressure change. The blanks in the line texts are those of the file, which
    // pads them to line up.
    const struct
    {
        const char *name, *dry, *wet, *line;
    } pressures[] = {{"10 mb at 25/20", "25", "20", "乾球 25 ℃、湿球 20 ℃："},
                     {"10 mb at 5/0", "5", "0", "乾球 5 ℃、湿球 0 ℃　："},
                     {"10 mb at 0/-5", "0", "-5", "乾球 0 ℃、湿球 -5 ℃ ："}};
    for (const auto &row : pressures)
        QTest::newRow(row.name) << QStringList{"-p", "1007", row.dry, row.wet}
                                << QStringList{"-p", "1017", row.dry, row.wet}
                                << QString::fromUtf8(row.line) +
                                       "1007 mb で %1 ％、1017 mb で %2 ％";
}

void TestWetraCalc::helpFileFigures()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, sentence);
    QFile file(QStringLiteral(WETRA_HELP_FILE));
    // Opened without the text flag, so the CR LF line breaks stay in the text that is searched.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    // arg() replaces the lowest place marker that is left, so this call fills %1 and the next one
    // %2. trimmed() takes off the line end that follows a reading.
    QString expected = sentence.arg(QString::fromUtf8(RunCalc(first).out.trimmed()));
    // With no second reading this has to be skipped: the program would be run without arguments
    // and the sentence has no marker left to fill.
    if (!second.isEmpty())
        expected = expected.arg(QString::fromUtf8(RunCalc(second).out.trimmed()));
    QVERIFY2(help.contains(expected), qPrintable(expected));
}

// Where the program meets the system: FIFOs never block it, names that are not UTF-8 are
// kept as bytes, and an output that cannot be written is never a silent success. Each case is
// a shell line run in an empty directory with $CALC the program.
void TestWetraCalc::surroundings_data()
{
    // A shell line, because redirections, FIFOs and file names with odd bytes are easiest to make
    // there. The messages and status compared are those of the shell line as a whole.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    // Nobody writes to the FIFO, so a plain open for reading would wait for ever. It has to be
    // seen as no regular file, and then it counts as absent.
    QTest::newRow("a FIFO as wetra.dat means the defaults")
        << "mkfifo wetra.dat; \"$CALC\" 25 20" << QByteArray("63.3\n") << QByteArray() << 0;
    // Asked for by name, the FIFO is an error and not skipped as in the row above; here too the
    // program must not wait on it.
    QTest::newRow("a FIFO as -s file")
        << "mkfifo s.dat; \"$CALC\" -s s.dat 25 20" << QByteArray()
        << "wetra-calc: cannot read the settings file s.dat" + Usage << 2;
    QTest::newRow("a FIFO as input file")
        << "mkfifo in.csv; \"$CALC\" -c in.csv" << QByteArray()
        << QByteArray("wetra-calc: in.csv: not a regular file\n") << 1;
    // The byte 377 in octal occurs in no UTF-8 text. The first file is found and converted, so its
    // name was passed on byte for byte; the second does not exist, and the message shows its byte
    // as \xfe.
    QTest::newRow("a name that is not UTF-8")
        << "printf '25,20\\n' > \"$(printf 'r\\377.csv')\"; "
           "\"$CALC\" -c \"$(printf 'r\\377.csv')\" \"$(printf 'n\\376.csv')\""
        << QByteArray("25,20,63.3\n")
        << QByteArray("wetra-calc: n\\xfe.csv: No such file or directory\n") << 1;
    QTest::newRow("an escape sequence in a file name is shown escaped")
        << "\"$CALC\" -c \"$(printf 'a\\033]0;x\\007\\033[2Jb.csv')\"" << QByteArray()
        << QByteArray("wetra-calc: a\\x1b]0;x\\x07\\x1b[2Jb.csv: No such file or directory\n") << 1;
    QTest::newRow("settings from a file whose name is not UTF-8")
        << "printf '1007\\r\\n0\\r\\nTrue\\r\\n' > \"$(printf 's\\377')\"; "
           "\"$CALC\" -s \"$(printf 's\\377')\" 25 20"
        << QByteArray("73.8\n") << QByteArray() << 0;
    // Each line written would become new input at the end of the file. The file is refused before
    // anything is written, which cat shows afterwards; the status is kept in s because cat would
    // replace it.
    QTest::newRow("an output that is the input, appended")
        << "printf '25,20\\n' > log.csv; \"$CALC\" -c log.csv >> log.csv; s=$?; cat log.csv; "
           "exit $s"
        << QByteArray("25,20\n") << QByteArray("wetra-calc: log.csv: input file is output file\n")
        << 1;
    // 1<> opens the file without emptying it and without the append mode, so the input is still
    // there to be overwritten. The two ways of opening need the same refusal.
    QTest::newRow("an output that is the input, opened read-write")
        << "printf '25,20\\n' > log.csv; \"$CALC\" -c log.csv 1<> log.csv; s=$?; cat log.csv; "
           "exit $s"
        << QByteArray("25,20\n") << QByteArray("wetra-calc: log.csv: input file is output file\n")
        << 1;
    // Only standard input is the output file. It is refused, b.csv is still converted, and its
    // line lands behind the old content of log.csv.
    QTest::newRow("an output that is standard input, among other inputs")
        << "printf '25,20\\n' > log.csv; printf '30,25\\n' > b.csv; "
           "\"$CALC\" -c - b.csv < log.csv >> log.csv; s=$?; cat log.csv; exit $s"
        << QByteArray("25,20\n30,25,66.8\n")
        << QByteArray("wetra-calc: (standard input): input file is output file\n") << 1;
    // 1048600 bytes are 24 more than 1 MiB. The pause makes a read end on the CR with the LF still
    // to come, and the two must count as one line end. The last 16 bytes are 5 of the long line
    // and the 11 of the next. The 0 is the status of tail, which ends the pipeline.
    QTest::newRow("a pipe read ending on the CR of an over-long line")
        << "{ head -c 1048600 /dev/zero | tr '\\000' x; printf '\\r'; sleep 1; "
           "printf '\\n25,20\\n'; } | \"$CALC\" -c | tail -c 16"
        << QByteArray("xx,\r\n25,20,63.3\n")
        << QByteArray("wetra-calc: (standard input):1: a line longer than 1 MiB\n") << 0;
    // 400000 lines of 4 bytes make a field of 1.6 MB. The output has one line for 25,20, the
    // 400000, the rest of the long record and 30,25, so wc counts 400003; the last 22 bytes are 4
    // + 7 + 11. The commas and line ends inside the quotes must not end the record early.
    QTest::newRow("an over-long quoted field over many lines passes to its close")
        << "{ printf '25,20\\n\"'; yes 'a,b' | head -n 400000; printf '\",1,2\\n30,25\\n'; } | "
           "\"$CALC\" -c > out.csv; s=$?; wc -l < out.csv; tail -c 22 out.csv; exit $s"
        << QByteArray("400003\na,b\n\",1,2,\n30,25,66.8\n")
        << QByteArray("wetra-calc: (standard input):2: a line longer than 1 MiB\n") << 1;
    // Writing to /dev/full fails for lack of space. Output is buffered, so the fault may show only
    // when it is flushed, and the program has to look then as well.
    QTest::newRow("a full disk for a reading")
        << "\"$CALC\" 25 20 > /dev/full" << QByteArray()
        << QByteArray("wetra-calc: cannot write the output\n") << 1;
    QTest::newRow("a full disk for a conversion")
        << "echo 25,20 | \"$CALC\" -c > /dev/full" << QByteArray()
        << QByteArray("wetra-calc: cannot write the output: No space left on device\n") << 1;
}

void TestWetraCalc::surroundings()
{
#ifdef _WIN32
    // QSKIP returns from the slot. What follows still compiles on Windows, so it needs no #else,
    // unlike the slots whose code uses names that exist only on POSIX.
    QSKIP("shell lines with FIFOs, /dev/full and names that are not UTF-8 are POSIX's");
#endif
    QFETCH(QString, script);
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The scripts write \"$CALC\" in quotes, so a build folder with a blank in its path works.
    env.insert(QStringLiteral("CALC"), QStringLiteral(WETRA_CALC));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("sh"), {"-c", script});
    // A program that waits on a FIFO shows up here, as a run that does not end in 20 seconds.
    QVERIFY(process.waitForFinished(20000));
    QTEST(process.readAllStandardOutput(), "out");
    QTEST(process.readAllStandardError(), "err");
    QTEST(process.exitCode(), "status");
}

// A conversion whose input the test feeds through a FIFO, at its own pace, while it keeps what
// the program shows: standard error on a terminal (script(1) gives it one), or on a pipe.
#ifndef _WIN32
namespace {

// Used from one thread: step() is called again and again, and each call both feeds the program and
// collects what it shows, so neither side fills up and blocks the other. finish() ends the input
// and gives the status; after it no further step() is meant to follow.
class FedConversion
{
public:
    // Makes the FIFO, opens this end of it and only then starts the command. The shell opens the
    // FIFO for reading, which would wait for a writer if there were none yet.
    FedConversion(bool terminal, const QString &options)
    {
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("in")));
        if (::mkfifo(fifo.constData(), 0600) != 0)
            qFatal("cannot make the FIFO");
        // Read and write, so that the open never waits for the program and no write ever
        // meets a closed FIFO; the program sees the end once this end is closed.
        fd_ = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            qFatal("cannot open the FIFO");
        // The figures go to /dev/null, so what reaches the test is standard error. A single job
        // keeps the program to one thread.
        const QString command = QStringLiteral("'%1' --convert --jobs 1 %2 < in >/dev/null")
                                    .arg(QStringLiteral(WETRA_CALC), options);
        process_.setWorkingDirectory(dir.path());
        // script runs the command on a terminal of its own and passes what appears there to its
        // standard output. The e in its options makes it return the command's status, which
        // finish() relies on, and /dev/null takes the place of its record file.
        if (terminal)
            process_.start(QStringLiteral("script"), {"-qec", command, "/dev/null"});
        else
            process_.start(QStringLiteral("sh"), {"-c", command});
        // The start of the minute that step() allows for the whole run.
        clock_.start();
    }
    // A failed check returns early from the slot with the FIFO still open; closing it here ends
    // the program's input.
    ~FedConversion() { close(); }

    // Writes what the FIFO takes, whole lines only, and keeps what the program shows. False
    // once the program has ended, or after a minute, the limit of a sound run.
    bool step()
    {
        // 8192 lines of 6 bytes, 49152 in all, made once and written over and over. Because it is
        // a whole number of lines, going back to its start does not break a line.
        static const QByteArray lines = Line.repeated(1 << 13);
        // The FIFO does not block, so it may take only part of this or nothing. offset_ remembers
        // where the next write has to go on, even in the middle of a line.
        const ssize_t n = ::write(fd_, lines.constData() + offset_, lines.size() - offset_);
        if (n > 0) {
            written += n;
            // Back to 0 at the end of the buffer: from offset 49000 at most 152 bytes are written,
            // and 49152 % 49152 is 0.
            offset_ = (offset_ + n) % lines.size();
        } else {
            // The FIFO is full, so wait up to 10 ms for room. Without the wait the caller's loop
            // would spin while the program catches up.
            pollfd writable{fd_, POLLOUT, 0};
            ::poll(&writable, 1, 10);
        }
        // There is no event loop running here; this call lets QProcess take in what has come and
        // notice that the program has ended, without waiting for either.
        process_.waitForReadyRead(0);
        shown += process_.readAllStandardOutput() + process_.readAllStandardError();
        return process_.state() == QProcess::Running && clock_.elapsed() < 60000;
    }
    // Ends the input after its last whole line and waits for the program: its exit status,
    // or -1 when it did not end by itself.
    int finish()
    {
        // offset_ % 6 is the position inside the current line. A step may stop inside another
        // line, hence the loop; it also stops when step() reports that the program has ended or
        // the time is up. A half line at the end would be a bad row and change the status.
        while (offset_ % Line.size() != 0 && step()) {
        }
        close();
        // By now the input is closed, so a program that does not end within a minute is hanging.
        if (!process_.waitForFinished(60000))
            return -1;
        // What was printed after the last step() is added before the caller looks at shown.
        shown += process_.readAllStandardOutput() + process_.readAllStandardError();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    // Declared before process_ and so destroyed after it: the QProcess is gone, its program killed
    // if it still ran, before the folder with the FIFO is removed.
    QTemporaryDir dir;
    // Counts all the bytes the FIFO took and only grows, unlike offset_, which goes round; the
    // slot measures the program's reading by it.
    qint64 written = 0;
    // Both channels of the process together, as with script the terminal's text comes on standard
    // output and with sh on standard error.
    QByteArray shown;

private:
    void close()
    {
        // May be called twice, by finish() and then by the destructor. Setting fd_ to -1 keeps the
        // second call from closing a descriptor that by then could belong to something else.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // Six bytes that make a good reading, so a conversion of them causes no message and a status
    // of 0.
    static inline const QByteArray Line = "25,20\n";
    QProcess process_;
    QElapsedTimer clock_;
    int fd_ = -1;
    // The place in the repeated lines where the next write starts, always below their total size.
    qint64 offset_ = 0;
};

} // namespace
#endif

// Progress after the first second of a conversion unless --quiet; never when standard error
// is a pipe. The rows without it keep the program reading for more than a second of the
// test's own clock, from a moment it has surely started, so any machine speed will do.
void TestWetraCalc::progressOnATerminalOnly_data()
{
    // The third column says whether the progress line is expected, and the slot takes a different
    // course for each: waiting for the line, or giving it time to appear.
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("progress");
    QTest::newRow("on a terminal") << true << "" << true;
    QTest::newRow("on a terminal, quiet") << true << "--quiet" << false;
    QTest::newRow("in a pipe") << false << "" << false;
}

void TestWetraCalc::progressOnATerminalOnly()
{
#ifdef _WIN32
    QSKIP("fed through a FIFO, on a terminal that script(1) makes: POSIX's");
#else
    QFETCH(bool, terminal);
    QFETCH(QString, options);
    QFETCH(bool, progress);
    // The start of the progress line. The input has only good rows, so there should be no other
    // message with this beginning.
    const QByteArray shownProgress = "wetra-calc: (standard input): ";
    FedConversion run(terminal, options);
    if (progress) {
        // Feeds the program until the line appears, however long that takes on this machine;
        // step() turns false after a minute or when the program ends, and the check then shows
        // what had come.
        while (!run.shown.contains(shownProgress))
            QVERIFY2(run.step(), run.shown.constData());
    } else {
        // A FIFO holds far less than 2 MiB: once that much went in, the program has started
        // (its clock with it) and is reading; it reads again after a second and a half more.
        constexpr qint64 Past = 2 << 20;
        // Bytes written are at most one FIFO's content ahead of the bytes read, so passing 2 MiB
        // proves that the program is reading.
        while (run.written < Past)
            QVERIFY2(run.step(), run.shown.constData());
        QElapsedTimer clock;
        clock.start();
        // Goes on feeding all this time, because a program that waits for input might not reach
        // the place where it would show progress.
        while (clock.elapsed() < 1500)
            QVERIFY2(run.step(), run.shown.constData());
        // Another 2 MiB, again more than the FIFO holds, makes sure that the program has read
        // after the pause. If it were going to show progress, it would have had the occasion.
        const qint64 then = run.written;
        while (run.written < then + Past)
            QVERIFY2(run.step(), run.shown.constData());
    }
    // Finishes first and searches afterwards, so text that comes only at the end counts as shown
    // too. The status of 0 confirms that the input ended on a whole line.
    QCOMPARE(run.finish(), 0);
    QCOMPARE(run.shown.contains(shownProgress), progress);
#endif
}

// No widgets and no display: of Qt the program needs Core alone.
void TestWetraCalc::linksNoWidgets()
{
#ifdef _WIN32
    // On Linux the program's dynamic section lists the libraries it is linked against directly,
    // which is what the check below reads.
    QSKIP("readelf reads the ELF program of Linux");
#endif
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {"-d", QStringLiteral(WETRA_CALC)});
    QVERIFY(readelf.waitForFinished());
    const QByteArray dynamic = readelf.readAllStandardOutput();
    // Must come before the loop: if readelf failed and printed nothing, the loop would find no
    // line to object to and the slot would pass.
    QVERIFY(dynamic.contains("[libQt6Core.so.6]"));
    // Looks only at the NEEDED entries that mention Qt; other libraries may come and go without
    // failing the slot.
    for (const QByteArray &line : dynamic.split('\n'))
        if (line.contains("(NEEDED)") && line.contains("Qt"))
            QVERIFY2(line.contains("[libQt6Core.so.6]"), line.constData());
}

// Without wetra.dat the defaults are used, and no file is made for them.
void TestWetraCalc::neverWritesSettings()
{
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // Started directly because the directory has to be looked at after the run, and RunCalc's is
    // gone when it returns.
    process.start(QStringLiteral(WETRA_CALC), {"25", "20"});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardOutput(), QByteArray("63.3\n"));
    // The directory was empty at the start, so an entry found now was made by the program.
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// This main makes a QCoreApplication and no GUI application, so the suite itself runs without a
// display, as the program does.
QTEST_GUILESS_MAIN(TestWetraCalc)
#include "tst_wetracalc.moc"
