#include "csvconverter.h"
#include "csvfields.h"
#include "recordfields.h"

#include <QTest>
#include <bit>
#include <random>

// The converter's own side of a file's rows: a field's bytes decoded before the number in
// them is read, and a converter fed in pieces of any size giving what it gives for the whole
// input.
namespace {

// The piece must be above 0, or the loop never advances. The messages replace what *messages held,
// one per line.
QString Convert(const QByteArray &input, std::size_t piece, QString *messages)
{
    CalcOptions options;
    options.dryColumn.number = 2;
    options.wetColumn.number = 3;
    CalculationSettings calculation;
    QString reported;
    // The callback holds a reference to reported, which is declared first and so outlives the
    // converter.
    CsvConverter converter(calculation, options, "in.csv", [&](const std::string &m) {
        reported += QString::fromStdString(m) + u'\n';
    });
    std::string out;
    for (qsizetype at = 0; at < input.size(); at += qsizetype(piece)) {
        converter.feed(input.constData() + at,
                       std::min<std::size_t>(piece, std::size_t(input.size() - at)));
        // Taken and cleared after each feed; without the clear, earlier rows would be added again.
        out += converter.output();
        converter.output().clear();
    }
    // Needed before the last read of the output: only the end of input shows that a quote was
    // never closed.
    converter.finish();
    out += converter.output();
    *messages = reported;
    return QString::fromStdString(out);
}

// Where the last record that ends in bytes ends, by RecordScan record after record.
std::size_t LastEndByScan(std::string_view bytes, char delimiter)
{
    const char *const begin = bytes.data(), *const end = begin + bytes.size();
    std::size_t last = std::string_view::npos;
    for (const char *p = begin;;) {
        const char *const stop = RecordScan(delimiter).run(p, end);
        if (stop == end || (*stop == '\r' && stop + 1 == end))
            return last;
        p = stop + 1 + (*stop == '\r' && stop[1] == '\n');
        last = std::size_t(p - begin);
    }
}

// The line ends in bytes, by RecordScan record after record: those inside each record's quoted
// fields and the one that ends it.
std::uint64_t LinesByScan(std::string_view bytes, char delimiter)
{
    const char *const end = bytes.data() + bytes.size();
    std::uint64_t lines = 0;
    for (const char *p = bytes.data();;) {
        RecordScan scan(delimiter);
        const char *const stop = scan.run(p, end);
        lines += scan.lines();
        if (stop == end)
            return lines;
        ++lines;
        p = stop + 1 + (*stop == '\r' && stop + 1 < end && stop[1] == '\n');
    }
}

} // namespace

class TestCsvConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bytes of a field reach the whole-field rule as the text a text file's bytes make:
    // UTF-8 when valid, else CP932.
    void fieldBytes_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("commaIsPoint");
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QByteArray("25.5") << false << FieldKind::Number << 25.5;
        QTest::newRow("empty: a kind of its own, not text that reads as 0")
            << QByteArray() << false << FieldKind::Empty << 0.0;
        QTest::newRow("CP932 full-width digits")
            << QByteArray("\x82\x51\x82\x54") << false << FieldKind::Number << 25.0;
        QTest::newRow("UTF-8 full-width digits")
            << QByteArray("\xef\xbc\x92\xef\xbc\x95") << false << FieldKind::Number << 25.0;
        // The whole field must be a number, so 25 followed by a unit is refused, not cut to 25.
        QTest::newRow("CP932 unit after the number")
            << QByteArray("25\x81\x8e") << false << FieldKind::NotANumber << 0.0;
        QTest::newRow("decimal comma") << QByteArray("25,5") << true << FieldKind::Number << 25.5;
        QTest::newRow("a comma that is no point")
            << QByteArray("25,5") << false << FieldKind::NotANumber << 0.0;
    }
    void fieldBytes()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, commaIsPoint);
        QFETCH(FieldKind, kind);
        QFETCH(double, value);
        double read = 0;
        QCOMPARE(ReadField({field.constData(), std::size_t(field.size())}, read, commaIsPoint),
                 kind);
        // Compared as bits because QCOMPARE on doubles allows a small difference.
        if (kind == FieldKind::Number)
            QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(value));
    }

    void piecesGiveTheWholeConversion()
    {
        const QByteArray input = "place,dry,wet\r\n\"a, b\",25,20\r\n\"two\nlines\",30,25\n"
                                 "x,abc,3\n,,\n\"\"\"q\"\"\",10,8\n\"open,1,2";
        QString wholeMessages;
        const QString whole = Convert(input, std::size_t(input.size()), &wholeMessages);
        QCOMPARE(whole, QString("place,dry,wet,relative_humidity\r\n\"a, b\",25,20,63.3\r\n"
                                "\"two\nlines\",30,25,66.8\n"
                                "x,abc,3,\n,,,\n\"\"\"q\"\"\",10,8,76.5\n\"open,1,2,"));
        QCOMPARE(wholeMessages,
                 QString("in.csv:5: the dry-bulb field (column 2) \"abc\" is not a number\n"
                         "in.csv:8: a quoted field is not closed\n"));
        // Pieces of 1 byte cut between every two bytes, so also inside CR LF and doubled quotes.
        for (std::size_t piece = 1; piece < 9; ++piece) {
            QString messages;
            QCOMPARE(Convert(input, piece, &messages), whole);
            QCOMPARE(messages, wholeMessages);
        }
    }

    // The record rules have one definition, RecordScan's; on random records of the bytes that
    // matter, the one-pass field scanner, the field splitter and the separator detection find
    // the same record end, line count and fields, and a scan in pieces finds what one whole
    // scan does. Each record is read also with a line and sixteen bytes after it, as records
    // are read inside a file, where the field scanner reads sixteen bytes at a time.
    void scannersAgreeOnRandomRecords()
    {
        const auto agree = [](const std::string &record) {
            const char *const begin = record.data(), *const end = begin + record.size();
            for (const char delimiter : {',', ';', '\t'}) {
                RecordScan whole(delimiter);
                const char *const stop = whole.run(begin, end);
                RecordScan pieces(delimiter);
                const char *at = begin;
                for (std::size_t n = 1; at < end; n = n % 3 + 1) {
                    const char *const to = std::min(end, at + n);
                    at = pieces.run(at, to);
                    if (at != to)
                        break;
                }
                QCOMPARE(at, stop);
                RecordFields fields(delimiter, 0, 2);
                QVERIFY(fields.read(begin, end, true));
                QCOMPARE(fields.end(), stop);
                QCOMPARE(fields.lines(), whole.lines());
                if (stop == end)
                    QCOMPARE(fields.unclosed(), whole.unclosed());
                RecordFields open(delimiter, 1, 0);
                QCOMPARE(open.read(begin, end, false), stop != end);
                const std::vector<std::string> split =
                    SplitFields({begin, std::size_t(stop - begin)}, delimiter);
                QCOMPARE(fields.haveDry(), true);
                QCOMPARE(std::string(fields.dry()), split[0]);
                QCOMPARE(fields.haveWet(), split.size() > 2);
                if (split.size() > 2)
                    QCOMPARE(std::string(fields.wet()), split[2]);
            }
            for (const char delimiter : {',', ';', '\t'})
                QCOMPARE(LastRecordEnd(record, delimiter), LastEndByScan(record, delimiter));
            std::size_t recordEnd = 0;
            const char delimiter = DetectDelimiter(record, false, recordEnd);
            const char *const stop = RecordScan(delimiter).run(begin, end);
            QCOMPARE(recordEnd, stop == end ? std::string::npos : std::size_t(stop - begin));
        };
        std::mt19937 random(27);
        constexpr char Alphabet[] = {'a', '1', '2', ',', ';', '\t', '"', '"', '\r', '\n', ' '};
        std::uniform_int_distribution<int> pick(0, int(std::size(Alphabet)) - 1), length(0, 24);
        for (int round = 0; round < 200000 && !QTest::currentTestFailed(); ++round) {
            std::string alone(std::size_t(length(random)), ' ');
            for (char &c : alone)
                c = Alphabet[pick(random)];
            for (const std::string &record : {alone, alone + "\n" + std::string(16, 'a')})
                agree(record);
        }
    }

    // The chunk cut reads many records at once, 64 bytes at a time: on runs of random records
    // whose fields are quoted as a spreadsheet quotes them (quotes doubled inside) or not
    // quoted, with now and then a stray quote, it finds the last record end that RecordScan
    // finds. The line count that numbers a chunk's lines, sixteen bytes at a time, finds the
    // line ends that RecordScan finds in and between the records.
    void lastRecordEndOnRandomRuns()
    {
        std::mt19937 random(4180);
        constexpr char Inside[] = {'a', '1', ',', ';', '\t', '"', '\r', '\n', ' '};
        constexpr std::string_view LineEnds[] = {"\n", "\r\n", "\r"};
        std::uniform_int_distribution<int> pick(0, int(std::size(Inside)) - 1), fields(1, 5),
            width(0, 6), lineEnd(0, 2), odds(0, 99);
        for (int round = 0; round < 20000 && !QTest::currentTestFailed(); ++round) {
            std::string run;
            while (run.size() < std::size_t(round % 300)) {
                for (int f = fields(random); f > 0; --f) {
                    const bool quoted = odds(random) < 60;
                    std::string field;
                    for (int i = width(random); i > 0; --i) {
                        const char c = Inside[pick(random)];
                        if (quoted || (c != '"' && c != '\r' && c != '\n' && c != ','))
                            field += c == '"' ? std::string("\"\"") : std::string(1, c);
                    }
                    if (odds(random) < 2)
                        field.insert(field.size() / 2, 1, '"');
                    run += quoted ? '"' + field + '"' : field;
                    run += f > 1 ? "," : "";
                }
                run += LineEnds[lineEnd(random)];
            }
            run.resize(run.size() - std::min(run.size(), std::size_t(odds(random) % 3)));
            for (const char delimiter : {',', ';'}) {
                QCOMPARE(LastRecordEnd(run, delimiter), LastEndByScan(run, delimiter));
                QCOMPARE(CountLineEnds(run), LinesByScan(run, delimiter));
            }
        }
    }

    // A line too long to keep comes back whole with an empty result; the next lines convert.
    void overlongLinePassesThrough()
    {
        const QByteArray longLine(CsvConverter::MaxRecordBytes + 12345, 'x');
        const QByteArray input = "x,25,20\n" + longLine + "\r\nx,30,25\n";
        for (std::size_t piece : {std::size_t(1000), std::size_t(65536), std::size_t(1) << 22}) {
            QString messages;
            const QString out = Convert(input, piece, &messages);
            QCOMPARE(out, QString("x,25,20,63.3\n" + longLine + ",\r\nx,30,25,66.8\n"));
            QCOMPARE(messages, QString("in.csv:2: a line longer than 1 MiB\n"));
            // Input ending on the CR, then with no line end at all: the comma of the empty result
            // still comes before whatever line end there is.
            QCOMPARE(Convert("x,25,20\n" + longLine + '\r', piece, &messages),
                     QString("x,25,20,63.3\n" + longLine + ",\r"));
            QCOMPARE(Convert("x,25,20\n" + longLine, piece, &messages),
                     QString("x,25,20,63.3\n" + longLine + ","));
        }
    }
};

// The test class is defined in this .cpp, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(TestCsvConverter)
#include "tst_csvconverter.moc"
