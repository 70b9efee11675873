#include "ansitext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char *AnsiCodePage = "CP932";

bool IsAscii(const QByteArray &bytes)
{
    for (const char byte : bytes)
        if (uchar(byte) >= 0x80)
            return false;
    return true;
}

} // namespace

QString DecodeTextFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? DecodeAnsi(bytes) : text;
}

QString DecodeAnsi(const QByteArray &bytes)
{
    QStringDecoder ansi(AnsiCodePage, QStringConverter::Flag::Stateless);
    if (!ansi.isValid())
        return QString::fromLatin1(bytes);
    // The toolkit's CP932 is IBM's, which swaps the control bytes 0x1A, 0x1C and 0x7F; in the
    // Windows code page they are plain ASCII, as EncodeAnsi writes them. None of them can be
    // part of a double-byte character, so they are taken as they stand and the runs between
    // them are decoded.
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool swapped =
            i < bytes.size() && (bytes[i] == '\x1a' || bytes[i] == '\x1c' || bytes[i] == '\x7f');
        if (i < bytes.size() && !swapped)
            continue;
        text += ansi(QByteArrayView(bytes).sliced(start, i - start));
        if (swapped)
            text += QChar(uchar(bytes[i]));
        start = i + 1;
    }
    return text;
}

QByteArray EncodeAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    // One character (a surrogate pair counts as one) at a time, so that exactly the characters
    // the code page lacks become "?". Each gets an encoder of its own: once the toolkit's CP932
    // encoder has met a character it lacks, resetting it does not clear the error, and every
    // later character would come out as "?" too.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        const QStringView one = QStringView(text).mid(i, length);
        i += length;
        if (one.size() == 1 && one.at(0).unicode() < 0x80) {
            bytes.append(char(one.at(0).unicode()));
            continue;
        }
        QStringEncoder encoder(AnsiCodePage);
        const QByteArray encoded = encoder(one);
        if (encoder.hasError() || encoded.isEmpty() || !encoder.isValid())
            bytes.append('?');
        else
            bytes.append(encoded);
    }
    return bytes;
}

QByteArray AnsiOrMarkedUtf8(const QString &text)
{
    const QByteArray ansi = EncodeAnsi(text);
    if (IsAscii(ansi))
        return ansi;
    QStringDecoder utf8(QStringConverter::Utf8);
    // The decoder's result converts lazily: only once it is a string has the decoding run.
    const QString asUtf8 = utf8(ansi);
    if (utf8.hasError())
        return ansi;
    // Decoded from the CP932 bytes, so the characters CP932 lacks are "?" here as well.
    return QByteArrayLiteral("\xEF\xBB\xBF") + DecodeAnsi(ansi).toUtf8();
}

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
