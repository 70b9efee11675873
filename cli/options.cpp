#include "options.h"

#include "usageerror.h"

#include <cstring>
#include <string_view>

namespace {

constexpr int MaxJobs = 1024;

bool LooksNegative(std::string_view arg)
{
    return arg.size() >= 2 && arg[0] == '-' && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

ColumnChoice ParseColumn(std::string_view text)
{
    if (text.empty())
        throw UsageError("--columns needs two columns, as in --columns 3,4 or --columns dry,wet");
    ColumnChoice column;
    if (text.find_first_not_of("0123456789") != std::string_view::npos) {
        column.name = std::string(text);
        return column;
    }
    if (text.size() > 6 || std::stoi(std::string(text)) < 1)
        throw UsageError("no column number " + std::string(text));
    column.number = std::stoi(std::string(text));
    return column;
}

Range ParseRange(const char *option, std::string_view text)
{
    const auto first = text.find(':');
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        throw UsageError(std::string(option) + " needs FROM:TO:STEP, not " + std::string(text));
    return {std::string(text.substr(0, first)),
            std::string(text.substr(first + 1, second - first - 1)),
            std::string(text.substr(second + 1))};
}

// Walks argv, handing out options and their values.
class ArgumentWalk
{
public:
    ArgumentWalk(int argc, const char *const argv[]) : argc_(argc), argv_(argv) {}

    bool next()
    {
        if (++index_ >= argc_)
            return false;
        arg_ = argv_[index_];
        original_ = arg_;
        inline_.reset();
        if (arg_.starts_with("--")) {
            const auto eq = arg_.find('=');
            if (eq != std::string_view::npos) {
                inline_ = std::string(arg_.substr(eq + 1));
                arg_ = arg_.substr(0, eq);
            }
        } else if (arg_.size() > 2 && arg_[0] == '-' && !LooksNegative(arg_)) {
            inline_ = std::string(arg_.substr(2));
            arg_ = arg_.substr(0, 2);
        }
        return true;
    }
    std::string_view arg() const { return arg_; }
    std::string_view original() const { return original_; }
    bool hasInlineValue() const { return inline_.has_value(); }
    std::string value()
    {
        if (inline_)
            return *inline_;
        if (++index_ >= argc_)
            throw UsageError("option " + std::string(arg_) + " needs a value");
        return argv_[index_];
    }
    std::vector<std::string> rest()
    {
        std::vector<std::string> left;
        while (++index_ < argc_)
            left.emplace_back(argv_[index_]);
        return left;
    }

private:
    int argc_;
    const char *const *argv_;
    int index_ = 0;
    std::string_view arg_, original_;
    std::optional<std::string> inline_;
};

void SetMode(CalcOptions &options, Mode mode, std::string_view option)
{
    if (options.mode != Mode::Reading && options.mode != mode)
        throw UsageError("option " + std::string(option) +
                         " cannot be combined with the mode given");
    options.mode = mode;
}

bool TakeSetting(CalcOptions &options, ArgumentWalk &walk)
{
    const std::string_view a = walk.arg();
    if (a == "-p" || a == "--pressure") {
        options.pressure = walk.value();
    } else if (a == "-k" || a == "--constant") {
        options.constant = walk.value();
    } else if (a == "-s" || a == "--settings") {
        options.settingsFile = walk.value();
    } else if (a == "-t" || a == "--type") {
        const std::string type = walk.value();
        if (type != "aspirated" && type != "household")
            throw UsageError("--type is aspirated or household, not " + type);
        options.aspirated = type == "aspirated";
    } else {
        return false;
    }
    return true;
}

bool TakeModeOption(CalcOptions &options, ArgumentWalk &walk, std::vector<std::string> &seen)
{
    const std::string_view a = walk.arg();
    if (a == "--columns") {
        const std::string value = walk.value();
        const auto comma = value.find(',');
        if (comma == std::string::npos)
            throw UsageError(
                "--columns needs two columns, as in --columns 3,4 or --columns dry,wet");
        options.dryColumn = ParseColumn(std::string_view(value).substr(0, comma));
        options.wetColumn = ParseColumn(std::string_view(value).substr(comma + 1));
    } else if (a == "--separator") {
        const std::string value = walk.value();
        if (value == "," || value == ";")
            options.separator = value[0];
        else if (value == "tab" || value == "\t")
            options.separator = '\t';
        else
            throw UsageError("--separator is , or ; or tab, not " + value);
    } else if (a == "--encoding") {
        const std::string value = walk.value();
        const std::optional<Charset> charset = CharsetNamed(value);
        if (!charset)
            throw UsageError("--encoding is utf-8, cp932 or windows-1252, not " + value);
        options.encoding = *charset;
    } else if (a == "-j" || a == "--jobs") {
        const std::string value = walk.value();
        if (value.empty() || value.size() > 4 ||
            value.find_first_not_of("0123456789") != std::string::npos || std::stoi(value) < 1 ||
            std::stoi(value) > MaxJobs)
            throw UsageError("--jobs needs a whole number from 1 to " + std::to_string(MaxJobs) +
                             ", not " + value);
        options.jobs = std::stoi(value);
    } else if (a == "--dry") {
        options.dry = ParseRange("--dry", walk.value());
    } else if (a == "--difference") {
        options.difference = ParseRange("--difference", walk.value());
    } else if (a == "--format") {
        const std::string format = walk.value();
        if (format == "text")
            options.format = TableFormat::Text;
        else if (format == "csv")
            options.format = TableFormat::Csv;
        else if (format == "html")
            options.format = TableFormat::Html;
        else
            throw UsageError("--format is text, csv or html, not " + format);
    } else {
        return false;
    }
    seen.emplace_back(a);
    return true;
}

void SetMark(CalcOptions &options, char mark)
{
    if (options.decimalMark != 0 && options.decimalMark != mark)
        throw UsageError("--decimal-comma and --decimal-point do not go together");
    options.decimalMark = mark;
}

bool TakeFlag(CalcOptions &options, std::string_view a, bool &help, bool &version)
{
    if (a == "-a" || a == "--all")
        options.all = true;
    else if (a == "--decimal-comma" || a == "--decimal-point")
        SetMark(options, a == "--decimal-comma" ? ',' : '.');
    else if (a == "-q" || a == "--quiet")
        options.quiet = true;
    else if (a == "-c" || a == "--convert")
        SetMode(options, Mode::Convert, a);
    else if (a == "--table")
        SetMode(options, Mode::Table, a);
    else if (a == "-h" || a == "--help")
        help = true;
    else if (a == "-V" || a == "--version")
        version = true;
    else
        return false;
    return true;
}

// Options that only one mode reads are refused in the others rather than silently ignored.
void CheckFits(const CalcOptions &options, const std::vector<std::string> &modeOptions)
{
    for (const std::string &option : modeOptions) {
        const bool converting = option == "--columns" || option == "--separator" ||
                                option == "--encoding" || option == "-j" || option == "--jobs";
        const bool fits = converting ? options.mode == Mode::Convert : options.mode == Mode::Table;
        if (!fits)
            throw UsageError("option " + option +
                             (converting ? " needs --convert" : " needs --table"));
    }
    if (options.decimalMark != 0 && options.mode != Mode::Convert)
        throw UsageError(std::string("option ") +
                         (options.decimalMark == ',' ? "--decimal-comma" : "--decimal-point") +
                         " needs --convert");
    if (options.mode == Mode::Table && options.all)
        throw UsageError("option --all does not go with --table");
    if (options.mode == Mode::Table && !options.operands.empty())
        throw UsageError("--table takes no operands: " + options.operands.front());
    if (options.mode == Mode::Reading && options.operands.size() != 2)
        throw UsageError(options.operands.empty()
                             ? "give the dry-bulb and wet-bulb temperatures, as in wetra-calc 25 20"
                             : "a reading is two temperatures, dry bulb and wet bulb");
}

} // namespace

CalcOptions ParseArguments(int argc, const char *const argv[])
{
    CalcOptions options;
    std::vector<std::string> modeOptions;
    bool help = false, version = false;
    ArgumentWalk walk(argc, argv);
    while (walk.next()) {
        const std::string_view a = walk.arg();
        if (a == "--") {
            for (std::string &operand : walk.rest())
                options.operands.push_back(std::move(operand));
            break;
        }
        if (a == "-" || !a.starts_with("-") || LooksNegative(a)) {
            options.operands.emplace_back(a);
            continue;
        }
        if (TakeSetting(options, walk) || TakeModeOption(options, walk, modeOptions))
            continue;
        if (walk.hasInlineValue() && a.starts_with("--"))
            throw UsageError("option " + std::string(a) + " takes no value");
        if (walk.hasInlineValue() || !TakeFlag(options, a, help, version))
            throw UsageError("unknown option " + std::string(walk.original()));
    }
    if (help || version) {
        options.mode = help ? Mode::Help : Mode::Version;
        return options;
    }
    CheckFits(options, modeOptions);
    return options;
}
