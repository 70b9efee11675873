#include "inidocument.h"

#include <QStringDecoder>

namespace {

// A byte order mark inside a value is a character of it, not a mark to drop.
QString FromUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The two-character escape the library writes for c, or none.
const char *SimpleEscape(char16_t c)
{
    switch (c) {
    case u'\0':
        return "\\0";
    case u'\a':
        return "\\a";
    case u'\b':
        return "\\b";
    case u'\f':
        return "\\f";
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    case u'\v':
        return "\\v";
    case u'"':
        return "\\\"";
    case u'\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A backslash at the end of a physical line continues the line, unless it is itself escaped.
bool EndsWithContinuation(QByteArrayView bytes, qsizetype from, qsizetype end)
{
    qsizetype backslashes = 0;
    while (end - backslashes > from && bytes[end - backslashes - 1] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// The end of the logical line that starts at from, and where the line after it starts.
std::pair<qsizetype, qsizetype> LogicalLine(QByteArrayView bytes, qsizetype from)
{
    qsizetype end = from;
    for (;;) {
        while (end < bytes.size() && !IsLineEnd(bytes[end]))
            ++end;
        const qsizetype afterEnd =
            end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        if (end < bytes.size() && EndsWithContinuation(bytes, from, end) &&
            afterEnd < bytes.size()) {
            end = afterEnd;
            continue;
        }
        return {end, std::min(afterEnd, bytes.size())};
    }
}

QByteArrayView TrimmedView(QByteArrayView view)
{
    while (!view.isEmpty() && IsBlank(view.front()))
        view = view.sliced(1);
    while (!view.isEmpty() && IsBlank(view.back()))
        view.chop(1);
    return view;
}

// The part of a raw value that counts: from its first non-blank byte to its last byte that is
// not blank or is quoted, and never past a ';' outside quotes, which starts a comment.
QByteArrayView SignificantValue(QByteArrayView raw)
{
    qsizetype begin = 0;
    while (begin < raw.size() && IsBlank(raw[begin]))
        ++begin;
    qsizetype end = begin;
    bool quoted = false;
    for (qsizetype i = begin; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\' && i + 1 < raw.size()) {
            end = ++i + 1;
        } else if (c == '"') {
            quoted = !quoted;
            end = i + 1;
        } else if (c == ';' && !quoted) {
            break;
        } else if (quoted || !IsBlank(c)) {
            end = i + 1;
        }
    }
    return raw.sliced(begin, end - begin);
}

// The blanks and the comment after a one-line value ("True ; why"), which a new value keeps;
// empty when there is no comment.
QByteArrayView CommentTail(QByteArrayView raw)
{
    if (raw.contains('\n') || raw.contains('\r'))
        return {};
    const QByteArrayView value = SignificantValue(raw);
    const qsizetype end = (value.data() - raw.data()) + value.size();
    const QByteArrayView tail = raw.sliced(end);
    return TrimmedView(tail).startsWith(';') ? tail : QByteArrayView();
}

// One escape after a backslash at raw[i]; returns the index after it. A hexadecimal or octal
// escape takes every digit that follows, as the settings library reads it.
qsizetype Unescape(QByteArrayView raw, qsizetype i, QString &text, QByteArray &pending)
{
    const auto flush = [&] {
        text += FromUtf8(pending);
        pending.clear();
    };
    const char c = raw[i];
    switch (c) {
    case 'a':
        pending += '\a';
        return i + 1;
    case 'b':
        pending += '\b';
        return i + 1;
    case 'f':
        pending += '\f';
        return i + 1;
    case 'n':
        pending += '\n';
        return i + 1;
    case 'r':
        pending += '\r';
        return i + 1;
    case 't':
        pending += '\t';
        return i + 1;
    case 'v':
        pending += '\v';
        return i + 1;
    case '\n':
        return i + 1;
    case '\r':
        return i + 1 < raw.size() && raw[i + 1] == '\n' ? i + 2 : i + 1;
    default:
        break;
    }
    const int base = c == 'x' ? 16 : (c >= '0' && c <= '7' ? 8 : 0);
    if (base == 0) {
        pending += c;
        return i + 1;
    }
    qsizetype j = base == 16 ? i + 1 : i;
    uint code = 0;
    for (; j < raw.size(); ++j) {
        const int digit = HexDigit(raw[j]);
        if (digit < 0 || digit >= base)
            break;
        code = (code * base + digit) & 0xffff;
    }
    flush();
    text += QChar(char16_t(code));
    return j;
}

// A variant as the settings library streams it (a 32-bit type, in newer streams a null flag,
// then the value): a boolean as the program's flag texts, anything else as no text.
QString VariantText(QStringView payload)
{
    constexpr char16_t BoolType = 1;
    const bool isBool = payload.size() >= 5 && payload[0] == u'\0' && payload[1] == u'\0' &&
                        payload[2] == u'\0' && payload[3] == BoolType;
    if (!isBool || payload.size() > 6)
        return QString();
    const bool on = payload.back() != u'\0';
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// The texts of a value that the settings library marks with a leading "@".
QString WithoutTypeMark(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    for (const QLatin1String mark : {QLatin1String("@String("), QLatin1String("@ByteArray(")}) {
        if (text.startsWith(mark) && text.endsWith(u')'))
            return text.mid(mark.size(), text.size() - mark.size() - 1);
    }
    if (text == QLatin1String("@Invalid()"))
        return QString();
    if (text.startsWith(QLatin1String("@Variant(")) && text.endsWith(u')'))
        return VariantText(QStringView(text).sliced(9, text.size() - 10));
    return text;
}

bool NeedsQuotes(QByteArrayView escaped, const QString &value)
{
    for (const QChar c : value) {
        if (c == u';' || c == u',' || c == u'=')
            return true;
    }
    return !escaped.isEmpty() && (escaped.front() == ' ' || escaped.back() == ' ');
}

} // namespace

IniDocument IniDocument::FromBytes(QByteArrayView bytes)
{
    IniDocument document;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        document.byteOrderMark_ = true;
        bytes = bytes.sliced(3);
    }
    QByteArray section;
    bool named = false;
    for (qsizetype from = 0; from < bytes.size();) {
        const auto [end, next] = LogicalLine(bytes, from);
        Line line;
        line.raw = bytes.sliced(from, end - from).toByteArray();
        line.end = bytes.sliced(end, next - end).toByteArray();
        if (document.lines_.empty() && !line.end.isEmpty())
            document.lineEnd_ = line.end;
        from = next;
        const QByteArrayView trimmed = TrimmedView(line.raw);
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            named = close > 0;
            section = named ? trimmed.sliced(1, close - 1).toByteArray() : QByteArray();
            line.opensSection = true;
        } else if (!trimmed.startsWith(';') && !trimmed.startsWith('#')) {
            const qsizetype equals = line.raw.indexOf('=');
            if (equals > 0)
                line.key = TrimmedView(QByteArrayView(line.raw).first(equals)).toByteArray();
        }
        line.section = section;
        line.inNamedSection = named;
        document.lines_.push_back(std::move(line));
    }
    return document;
}

// The line end of a line the document adds. An empty line after a lone CR gets CR LF, not LF:
// the LF would join that CR into one line end, and the empty line, which is there to take the
// continuation of a line that ends in a backslash, would be gone.
QByteArray IniDocument::newLineEnd(QByteArrayView written, QByteArrayView raw) const
{
    const QByteArray end = lineEnd_ == "\r" ? QByteArrayLiteral("\n") : lineEnd_;
    return raw.isEmpty() && written.endsWith('\r') && end == "\n" ? QByteArrayLiteral("\r\n") : end;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes = byteOrderMark_ ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const Line &line : lines_) {
        bytes += line.raw;
        if (!line.end.isEmpty())
            bytes += line.end;
        // A line that a backslash continued onto an empty line ends in that line's CR; an LF
        // after it would join the two into one line end and continue onto the next line.
        else if (line.raw.endsWith('\r'))
            bytes += '\r';
        else
            bytes += newLineEnd(bytes, line.raw);
    }
    return bytes;
}

std::optional<qsizetype> IniDocument::lastLineOf(QByteArrayView section, QByteArrayView key) const
{
    for (qsizetype i = qsizetype(lines_.size()) - 1; i >= 0; --i) {
        const Line &line = lines_[i];
        if (line.inNamedSection && !line.key.isEmpty() && line.section == section &&
            line.key == key)
            return i;
    }
    return std::nullopt;
}

// Where a new line of the section goes: after its last line that is not blank, or nowhere
// (the size) when the document has no such section.
qsizetype IniDocument::endOfSection(QByteArrayView section) const
{
    qsizetype end = qsizetype(lines_.size());
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const Line &line = lines_[i];
        if (line.inNamedSection && line.section == section && !TrimmedView(line.raw).isEmpty())
            end = i + 1;
    }
    return end;
}

std::optional<QString> IniDocument::value(QByteArrayView section, QByteArrayView key) const
{
    const std::optional<qsizetype> index = lastLineOf(section, key);
    if (!index)
        return std::nullopt;
    const QByteArray &raw = lines_[*index].raw;
    return UnescapedValue(QByteArrayView(raw).sliced(raw.indexOf('=') + 1));
}

void IniDocument::setValue(QByteArrayView section, QByteArrayView key, const QString &value)
{
    Line line;
    line.raw = key.toByteArray() + '=' + EscapedValue(value);
    line.section = section.toByteArray();
    line.key = key.toByteArray();
    line.inNamedSection = true;
    if (const std::optional<qsizetype> index = lastLineOf(section, key)) {
        const Line &old = lines_[*index];
        line.raw += CommentTail(QByteArrayView(old.raw).sliced(old.raw.indexOf('=') + 1));
        line.end = old.end;
        lines_[*index] = std::move(line);
        return;
    }
    qsizetype end = endOfSection(section);
    if (end < qsizetype(lines_.size()) ||
        (end > 0 && lines_[end - 1].inNamedSection && lines_[end - 1].section == section)) {
        // A last line that ends in a backslash would continue onto the new one and swallow it;
        // an empty line between takes the continuation.
        const QByteArray &before = lines_[end - 1].raw;
        if (EndsWithContinuation(before, 0, before.size()))
            lines_.insert(lines_.begin() + end++,
                          Line{.section = line.section, .inNamedSection = true});
        lines_.insert(lines_.begin() + end, std::move(line));
        return;
    }
    if (!lines_.empty() && !TrimmedView(lines_.back().raw).isEmpty())
        lines_.push_back(Line{});
    Line header;
    header.raw = '[' + section.toByteArray() + ']';
    header.section = section.toByteArray();
    header.opensSection = true;
    header.inNamedSection = true;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(line));
}

QByteArray IniDocument::EscapedValue(const QString &value)
{
    // A text that begins with "@" would read as a type mark, so the library doubles the "@";
    // one with a NUL it marks as a text outright.
    const QString text = value.contains(QChar(u'\0')) ? QStringLiteral("@String(") + value + u')'
                         : value.startsWith(u'@')     ? u'@' + value
                                                      : value;
    QByteArray escaped;
    bool escapeNextHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // After a numeric escape a hexadecimal digit would be read as part of it.
        if (escapeNextHexDigit && c < 0x80 && HexDigit(char(c)) >= 0) {
            escaped += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextHexDigit = false;
        if (const char *simple = SimpleEscape(c)) {
            escaped += simple;
            escapeNextHexDigit = c == u'\0';
            continue;
        }
        if (c <= 0x1f) {
            escaped += "\\x" + QByteArray::number(uint(c), 16);
            escapeNextHexDigit = true;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            escaped += text.sliced(i++, 2).toUtf8();
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate has no UTF-8 form; its escape keeps it.
            escaped += "\\x" + QByteArray::number(uint(c), 16);
            escapeNextHexDigit = true;
        } else {
            escaped += QString(QChar(c)).toUtf8();
        }
    }
    return NeedsQuotes(escaped, text) ? '"' + escaped + '"' : escaped;
}

QString IniDocument::UnescapedValue(QByteArrayView raw)
{
    const QByteArrayView value = SignificantValue(raw);
    QString text;
    QByteArray pending;
    for (qsizetype i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '\\') {
            // A backslash at the very end continues the line onto nothing, as at the file's end.
            i = i + 1 < value.size() ? Unescape(value, i + 1, text, pending) : i + 1;
        } else {
            if (c != '"')
                pending += c;
            ++i;
        }
    }
    text += FromUtf8(pending);
    return WithoutTypeMark(text);
}
