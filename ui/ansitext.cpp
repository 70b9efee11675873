/*
 * Converts between file bytes and QString, and cuts text into lines. Decoding tries UTF-8 first
 * and turns to the code page when that reports an error, with Latin-1 as the last resort when the
 * code page is unavailable. Encoding targets the code page alone.
 */
#include "ansitext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char *AnsiCodePage = "CP932";

} // namespace

QString DecodeTextFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi(AnsiCodePage);
    if (!ansi.isValid())
        return QString::fromLatin1(bytes);
    return ansi(bytes);
}

QByteArray EncodeAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    QStringEncoder encoder(AnsiCodePage);
    // One character (a surrogate pair counts as one) at a time, so that exactly the characters
    // the code page lacks become "?".
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        const QStringView one = QStringView(text).mid(i, length);
        i += length;
        // ASCII is copied without the encoder, so it survives even where the code page is
        // unavailable.
        if (one.size() == 1 && one.at(0).unicode() < 0x80) {
            bytes.append(char(one.at(0).unicode()));
            continue;
        }
        // Otherwise an error from an earlier character would still be reported for this one.
        encoder.resetState();
        const QByteArray encoded = encoder(one);
        if (encoder.hasError() || encoded.isEmpty() || !encoder.isValid())
            bytes.append('?');
        else
            bytes.append(encoded);
    }
    return bytes;
}

// Breaks at CR, taking CR LF as one break; a lone LF stays inside its line. "a\r\nb\r" gives "a"
// and "b": a final break adds no empty line.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}
