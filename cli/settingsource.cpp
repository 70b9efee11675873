#include "settingsource.h"

#include "ansitext.h"
#include "calcfault.h"
#include "calculationsettingsfile.h"
#include "numbertext.h"
#include "usageerror.h"

namespace {

QString NumberOption(const char *option, const std::string &value)
{
    const QString text = ArgumentText(value);
    if (!IsNumberText(text))
        throw UsageError(std::string(option) + " needs a number, not \"" + value + "\"");
    return text;
}

// A value of the settings file that the run computes with must be a number as a whole, as an
// option's is: the window would read "abc" as 0 and give a figure.
void CheckFileValue(const QByteArray &path, const char *what, const QString &value)
{
    if (!IsNumberText(value))
        throw UsageError("the settings file " + path.toStdString() + ": the " + what + " \"" +
                         value.toStdString() + "\" is not a number");
}

} // namespace

bool IsNumberText(const QString &text)
{
    try {
        return WholeNumberFromText(text).has_value();
    } catch (const CalcFault &) {
        return true;
    }
}

QString ArgumentText(const std::string &argument)
{
    return DecodeTextFile(QByteArray(argument.data(), qsizetype(argument.size())));
}

CalculationSettings ResolveSettings(const CalcOptions &options)
{
    // A missing or unreadable wetra.dat means the defaults, as at the window's start-up.
    const QByteArray path =
        options.settingsFile ? QByteArray::fromStdString(*options.settingsFile) : SettingsFileName;
    const SettingsFileRead loaded = ReadCalculationSettingsFile(path, Links::Any);
    if (options.settingsFile && !loaded.readable)
        throw UsageError("cannot read the settings file " + *options.settingsFile);
    CalculationSettings settings = loaded.settings;
    if (!loaded.defaults && !options.pressure)
        CheckFileValue(path, "pressure", settings.pressure);
    if (!loaded.defaults && !options.constant && !options.aspirated)
        CheckFileValue(path, "constant", settings.constant);
    if (options.aspirated) {
        settings.aspirated = *options.aspirated;
        settings.constant = TypeConstant(settings.aspirated);
    }
    if (options.pressure)
        settings.pressure = NumberOption("--pressure", *options.pressure);
    if (options.constant)
        settings.constant = NumberOption("--constant", *options.constant);
    return settings;
}
