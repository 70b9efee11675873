/*
 * Starts the program on a wetra.dat prepared in one of several states and checks that the main
 * window, both dialogs and the settings object agree on what was loaded. The data rows fix how
 * lines, encodings and missing values are read, and whether the file is left byte for byte or
 * replaced by defaults. A second test saves from one dialog and checks that the lines it does not
 * edit come from the loaded values. The file has to be in place before the fixture starts the
 * program, and each row works in a fresh directory that init enters.
 */
#include "controls.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "guitest.h"
#include "settingsfile.h"
#include "settingsfixture.h"
#include "testbytes.h"
#include "unprivileged.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The state of wetra.dat before the start. It decides how startUp prepares the directory and which
// checks verifyStartUp makes at the end.
enum class Fixture
{
    NoFile,
    File,
    Directory,
    Unreadable,
};

} // namespace

// Start-up with every kind of settings file: what the main window's three labels, both dialogs
// and the setting strings show afterwards, and what the file holds.
class TestCalculationSettings : public QObject
{
    Q_OBJECT

public:
    TestCalculationSettings(GuiTestEnvironment &environment, ModalWatchdog &)
        : fixture_(environment)
    {
    }

private:
    SettingsFixture fixture_;

    // A start with the file as the case made it: what every holder of the settings shows, and
    // what the file holds afterwards.
    void verifyStartUp(Fixture fixture, const QString &pressure, const QString &constant,
                       bool aspirated, const QByteArray &after)
    {
        // The file must be prepared by now, as everything below compares what this start made of
        // it. A failed comparison returns from this helper only, and cleanup still stops the
        // program.
        fixture_.start();
        frmshitsudo &main = fixture_.main();
        frmteisuu &constants = fixture_.forms().constantsDialog();
        frmshitsudokei &hygrometer = fixture_.forms().hygrometerDialog();
        QCOMPARE(Find<QLabel>(main, "lblhoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLabel>(main, "lblkanshitsuteisuu")->text(), constant);
        QCOMPARE(Find<QLabel>(main, "lblshitsudokei")->text(), aspirated ? Aspirated : Household);
        QCOMPARE(Find<QLineEdit>(constants, "txthoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLineEdit>(constants, "txtkanshitsuteisuu")->text(), constant);
        // Both buttons are compared, so a state with neither or both selected fails too.
        QCOMPARE(Find<QRadioButton>(hygrometer, "optasuman")->isChecked(), aspirated);
        QCOMPARE(Find<QRadioButton>(hygrometer, "opttsuujyo")->isChecked(), !aspirated);
        // Filling the dialogs with the loaded values must not put them on screen.
        QVERIFY(!constants.isVisible());
        QVERIFY(!hygrometer.isVisible());

        const CalculationSettings &settings = fixture_.forms().calculationSettings();
        QCOMPARE(settings.pressure, pressure);
        QCOMPARE(settings.constant, constant);
        QCOMPARE(settings.aspirated, aspirated);

        // A directory has no bytes to compare, so the row's "after" stays unused; it is enough
        // that the directory was not replaced by a file.
        if (fixture == Fixture::Directory) {
            QVERIFY(QFileInfo(QStringLiteral("wetra.dat")).isDir());
        } else {
            // The new file keeps the old one's permissions.
            QFile::setPermissions(QStringLiteral("wetra.dat"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // The read bit given back above matters for the unreadable file: without it FileBytes
            // could not open the file and would return "(no file)".
            QCOMPARE(SettingsFixture::FileBytes(), after);
        }
        // Exactly one entry: the start without a file must have created it, and no start may leave
        // a temporary file beside it.
        QCOMPARE(SettingsFixture::Entries(), QStringList{QStringLiteral("wetra.dat")});
    }

private Q_SLOTS:
    // Runs before each data row, not once per test method, so a file written by one row is gone
    // for the next.
    void init() { fixture_.enterFreshDirectory(); }
    void cleanup() { fixture_.stop(); }

    void startUp_data()
    {
        // The bytes are written only for the File and Unreadable states; the other rows leave them
        // empty.
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<bool>("aspirated");
        QTest::addColumn<QByteArray>("after");

        const QByteArray defaults = SettingsFixture::DefaultFile;
        const auto file = [](const char *name, const QByteArray &bytes, const QString &pressure,
                             const QString &constant, bool aspirated, const QByteArray &after) {
            QTest::newRow(name) << Fixture::File << bytes << pressure << constant << aspirated
                                << after;
        };
        // A row whose file must come through the start unchanged: the bytes written are also the
        // bytes expected afterwards, even where the values shown were cleaned or replaced.
        const auto kept = [&file](const char *name, const QByteArray &bytes,
                                  const QString &pressure, const QString &constant,
                                  bool aspirated) {
            file(name, bytes, pressure, constant, aspirated, bytes);
        };

        QTest::newRow("no file: defaults written") << Fixture::NoFile << QByteArray() << "1007"
                                                   << "0.000662" << true << defaults;
        kept("the default file", defaults, "1007", "0.000662", true);
        kept("household settings", "1013\r\n0.0008\r\nFalse\r\n", "1013", "0.0008", false);
        file("empty file: defaults written", "", "1007", "0.000662", true, defaults);
        // A first line of exactly 9999 discards the whole file: the constant 0.0008 and the
        // household type are not taken over either.
        file("first line 9999: defaults written", "9999\r\n0.0008\r\nFalse\r\n", "1007", "0.000662",
             true, defaults);
        // One trailing blank is enough to make the line an ordinary pressure, and the other two
        // lines count again.
        kept("first line 9999 with more is a pressure", "9999 \r\n0.0008\r\nFalse\r\n", "9999 ",
             "0.0008", false);
        // Missing lines are not filled from the defaults: the constant is empty and the type is
        // household.
        kept("one line 1000", "1000\r\n", "1000", "", false);
        kept("one line without its line end", "1000", "1000", "", false);
        // An empty first line is a value, unlike the file without any bytes above, which brings
        // the defaults.
        kept("empty first line is a pressure", "\r\n0.0008\r\nTrue\r\n", "", "0.0008", true);
        kept("blanks kept", "  1013  \r\n 0.0008\r\nTrue\r\n", "  1013  ", " 0.0008", true);
        // This row and the four after it fix the reading of the third line: "true" and "-1" select
        // the aspirated type, while "0", any other word and an empty line select household.
        kept("third line true", "1007\r\n0.000662\r\ntrue\r\n", "1007", "0.000662", true);
        kept("third line -1", "1007\r\n0.000662\r\n-1\r\n", "1007", "0.000662", true);
        kept("third line 0", "1007\r\n0.000662\r\n0\r\n", "1007", "0.000662", false);
        kept("third line another word", "1007\r\n0.000662\r\nyes\r\n", "1007", "0.000662", false);
        kept("third line empty", "1007\r\n0.000662\r\n\r\n", "1007", "0.000662", false);
        kept("lone CR ends lines", "1013\r0.0008\rTrue\r", "1013", "0.0008", true);
        // The first line runs up to the CR, so it is "1013\n0.0008". That moves "True" up to be
        // the constant, and with no third line left the type is household.
        kept("lone LF stays in the line", "1013\n0.0008\r\nTrue\r\n", "1013\n0.0008", "True",
             false);
        // Only the first three lines count: the type comes from "True", and the "False" after it
        // is ignored but kept in the file.
        kept("more than three lines", "1013\r\n0.0008\r\nTrue\r\nFalse\r\nextra", "1013", "0.0008",
             true);
        // The byte 8b cannot begin a UTF-8 sequence, so these bytes can be told apart from the
        // UTF-8 text of the next row, though both show the same pressure.
        kept("Shift-JIS Japanese", "1013\x8b\x43\x88\xb3\r\n0.0008\r\nTrue\r\n",
             QStringLiteral("1013気圧"), "0.0008", true);
        kept("UTF-8 Japanese", "1013気圧\r\n0.0008\r\nTrue\r\n", QStringLiteral("1013気圧"),
             "0.0008", true);
        // The mark is not part of the pressure shown but stays in the file. The literal is split
        // because a hexadecimal escape would otherwise take the digits 1013 as its own.
        kept("UTF-8 Japanese with a byte-order mark",
             "\xef\xbb\xbf"
             "1013気圧\r\n0.0008\r\nTrue\r\n",
             QStringLiteral("1013気圧"), "0.0008", true);
        // NUL bytes drop out of the values: "10", NUL, "13" is read as "1013". The literals are
        // split because an octal escape would swallow the digits after it, and a plain conversion
        // from a C string would end at the first NUL.
        kept("NUL bytes",
             Bytes("10\0"
                   "13\r\n0.0\0"
                   "008\r\nTrue\0\r\n"),
             "1013", "0.0008", true);
        // Each byte that cannot be decoded becomes one U+FFFD in the value shown, while the file
        // keeps the original byte.
        kept("invalid bytes",
             "1013\xff\r\n\x80"
             "0.0008\r\nTrue\r\n",
             QStringLiteral("1013\uFFFD"), QStringLiteral("\uFFFD0.0008"), true);
        // Only the overlong line is replaced; the constant 0.0008 and the household type after it
        // are still read, and all 200000 digits stay in the file.
        const QByteArray longLine = QByteArray(200000, '1') + "\r\n0.0008\r\nFalse\r\n";
        // Cut, it would be another number; the pressure of a new file stands in for it.
        kept("very long first line", longLine, "1007", "0.0008", false);
        QTest::newRow("wetra.dat is a directory")
            << Fixture::Directory << QByteArray() << "1007"
            << "0.000662" << true << QByteArray(); // stays a directory
        // It may hold the user's settings: the defaults hold for this run only.
        QTest::newRow("unreadable file: kept as it is")
            << Fixture::Unreadable << QByteArray("1013\r\n1\r\nTrue\r\n") << "1007"
            << "0.000662" << true << QByteArray("1013\r\n1\r\nTrue\r\n");
    }
    void startUp()
    {
        QFETCH(Fixture, fixture);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        QFETCH(bool, aspirated);
        QFETCH(QByteArray, after);

        switch (fixture) {
        case Fixture::NoFile:
            break;
        case Fixture::File:
            SettingsFixture::WriteFile(bytes);
            break;
        case Fixture::Directory:
            QVERIFY(QDir().mkdir(QStringLiteral("wetra.dat")));
            break;
        case Fixture::Unreadable:
            SettingsFixture::WriteFile(bytes);
            // Write permission alone remains, so the file is there but cannot be read by its
            // owner.
            QVERIFY(QFile::setPermissions(QStringLiteral("wetra.dat"), QFileDevice::WriteOwner));
            break;
        }

        // Permission bits stop only an unprivileged user, so that case starts as one.
        if (fixture == Fixture::Unreadable) {
            Unprivileged::HandOver(QDir::currentPath());
            Unprivileged::Run(
                [&] { verifyStartUp(fixture, pressure, constant, aspirated, after); });
            // Without this return the checks would run a second time and start the program again.
            return;
        }
        verifyStartUp(fixture, pressure, constant, aspirated, after);
    }

    // Empty bytes stand for no file at all. In the first row the household type brings its
    // constant 0.0008 along, while the pressure 1007 comes from the defaults. In the last row the
    // pressure 1000 must survive from the file and not fall back to 1007.
    void saveUsesTheLoadedValuesOfTheOtherLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("constantsDialog");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("household type after a start without a file")
            << QByteArray() << false << QByteArray("1007\r\n0.0008\r\nFalse\r\n");
        QTest::newRow("constants after a start with the default file")
            << SettingsFixture::DefaultFile << true << QByteArray("1013\r\n0.0008\r\nTrue\r\n");
        QTest::newRow("household type after a one-line file")
            << QByteArray("1000\r\n") << false << QByteArray("1000\r\n0.0008\r\nFalse\r\n");
    }
    void saveUsesTheLoadedValuesOfTheOtherLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, constantsDialog);
        if (!bytes.isEmpty())
            SettingsFixture::WriteFile(bytes);
        fixture_.start();
        if (constantsDialog) {
            frmteisuu &dialog = fixture_.forms().constantsDialog();
            Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(QStringLiteral("1013"));
            Find<QLineEdit>(dialog, "txtkanshitsuteisuu")->setText(QStringLiteral("0.0008"));
            // The handler is called directly, so the dialog need not be opened or have the focus.
            dialog.Command1_Click();
            // Confirming the constants must not touch the type label.
            QCOMPARE(Find<QLabel>(fixture_.main(), "lblshitsudokei")->text(), Aspirated);
        } else {
            frmshitsudokei &dialog = fixture_.forms().hygrometerDialog();
            Find<QRadioButton>(dialog, "opttsuujyo")->setChecked(true);
            dialog.cmdok_Click();
        }
        // Compares the whole file, so the line endings and the order of pressure, constant and
        // type are checked along with the values.
        QTEST(SettingsFixture::FileBytes(), "after");
    }
};

WETRA_GUITEST_MAIN(TestCalculationSettings)
#include "tst_calculationsettings.moc"
