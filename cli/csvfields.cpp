#include "csvfields.h"

#include "ansitext.h"
#include "numbertext.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

char DetectDelimiter(std::string_view start, bool commaIsPoint, std::size_t &recordEnd)
{
    constexpr char Candidates[] = {'\t', ';', ','};
    const char *const begin = start.data(), *const end = begin + start.size();
    // Each candidate's first record, and the shortest of them: a quote that only one of them
    // takes for a field's start must not carry its count into the lines after.
    const char *ends[3], *shortest = end;
    for (int i = 0; i < 3; ++i)
        shortest = std::min(shortest, ends[i] = RecordScan(Candidates[i]).run(begin, end));
    RecordScan tab('\t'), semicolon(';'), comma(',');
    tab.run(begin, shortest);
    semicolon.run(begin, shortest);
    comma.run(begin, shortest);
    const std::uint64_t tabs = tab.delimiters(), semicolons = semicolon.delimiters();
    std::uint64_t commas = comma.delimiters(), decimalCommas = comma.betweenDigits();
    // Asked for decimal commas, a comma between two digits is one, never a separator.
    if (commaIsPoint) {
        commas -= decimalCommas;
        decimalCommas = 0;
    }
    const bool semicolonWins = semicolons > 0 && (semicolons >= commas || decimalCommas == commas);
    const std::uint64_t rival = semicolonWins ? semicolons : commas;
    int chosen = 2;
    if (tabs > rival)
        chosen = 0;
    else if (semicolonWins)
        chosen = 1;
    else if (commaIsPoint && commas == 0)
        chosen = 0;
    recordEnd = ends[chosen] == end ? std::string_view::npos : std::size_t(ends[chosen] - begin);
    return Candidates[chosen];
}

const char *RecordScan::run(const char *p, const char *end)
{
    for (; p < end; ++p) {
        const char c = *p;
        if (quoted_) {
            if (quoteInQuoted_) {
                quoteInQuoted_ = false;
                if (c == '"')
                    continue;
                quoted_ = false;
            } else {
                if (c == '"')
                    quoteInQuoted_ = true;
                else if (c == '\r' || (c == '\n' && !lastWasCr_))
                    ++lines_;
                lastWasCr_ = c == '\r';
                continue;
            }
        }
        if (c == '\n' || c == '\r')
            return p;
        if (c == delimiter_) {
            fieldStart_ = true;
            ++delimiters_;
            betweenDigits_ += afterDigit_ && p + 1 < end && IsDigit(p[1]);
            afterDigit_ = false;
        } else {
            quoted_ = fieldStart_ && c == '"';
            fieldStart_ = false;
            lastWasCr_ = false;
            afterDigit_ = IsDigit(c);
        }
    }
    return end;
}

namespace {

// The next quote, CR or LF in [p, end), sixteen bytes at a time where the processor can.
const char *NextQuoteOrLineEnd(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"'), crs = _mm_set1_epi8('\r'), lfs = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, quotes),
                         _mm_or_si128(_mm_cmpeq_epi8(v, crs), _mm_cmpeq_epi8(v, lfs)))));
        if (mask != 0)
            return p + __builtin_ctz(mask);
    }
#endif
    for (; p < end; ++p)
        if (*p == '"' || *p == '\r' || *p == '\n')
            return p;
    return end;
}

#if defined(__SSE2__)

// The quotes, line ends and delimiters of 64 bytes, a bit for each byte.
struct BlockMasks
{
    std::uint64_t quotes = 0, lineEnds = 0, delimiters = 0;
};

BlockMasks MasksOf(const char *p, char delimiter)
{
    const __m128i quotes = _mm_set1_epi8('"'), crs = _mm_set1_epi8('\r'), lfs = _mm_set1_epi8('\n'),
                  delimiters = _mm_set1_epi8(delimiter);
    BlockMasks m;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
        const auto bits = [&](__m128i hits) {
            return std::uint64_t(unsigned(_mm_movemask_epi8(hits))) << (16 * i);
        };
        m.quotes |= bits(_mm_cmpeq_epi8(v, quotes));
        m.lineEnds |= bits(_mm_or_si128(_mm_cmpeq_epi8(v, crs), _mm_cmpeq_epi8(v, lfs)));
        m.delimiters |= bits(_mm_cmpeq_epi8(v, delimiters));
    }
    return m;
}

// Bit i is the parity of the bits 0 to i.
std::uint64_t PrefixParity(std::uint64_t x)
{
    for (int shift = 1; shift < 64; shift *= 2)
        x ^= x << shift;
    return x;
}

// LastRecordEnd by the quotes' parity, 64 bytes at a time: every quote turns quotes on or off.
// That is the record rules' reading as long as every quote that turns them on stands at a
// field's start (after a delimiter or a line end, or first) or right after the quote that
// turned them off (a doubled quote); the first quote that breaks this is also the first place
// where the two readings part, so up to there the parity is right. False at such a quote.
bool LastRecordEndByParity(std::string_view bytes, char delimiter, std::size_t &last)
{
    const std::size_t n = bytes.size();
    last = std::string_view::npos;
    std::uint64_t inside = 0;
    std::uint64_t afterSpecialCarry = 1;
    for (std::size_t at = 0; at < n; at += 64) {
        const char *p = bytes.data() + at;
        char tail[64];
        if (n - at < 64) {
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, p, n - at);
            p = tail;
        }
        const BlockMasks m = MasksOf(p, delimiter);
        // Inside quotes after each byte, and before it.
        const std::uint64_t after = PrefixParity(m.quotes) ^ inside;
        const std::uint64_t before = after ^ m.quotes;
        const std::uint64_t special = m.quotes | m.lineEnds | m.delimiters;
        const std::uint64_t opening = m.quotes & ~before;
        if (opening & ~((special << 1) | afterSpecialCarry))
            return false;
        std::uint64_t ends = m.lineEnds & ~before;
        // A CR in the last byte may be the first half of a CR LF, and ends nothing yet.
        if (n - at <= 64 && bytes[n - 1] == '\r')
            ends &= ~(std::uint64_t(1) << (n - 1 - at));
        if (ends != 0)
            last = at + std::size_t(64 - __builtin_clzll(ends));
        inside = std::uint64_t(0) - (after >> 63);
        afterSpecialCarry = special >> 63;
    }
    return true;
}

#endif

// LastRecordEnd quote by quote.
std::size_t LastRecordEndByQuotes(std::string_view bytes, char delimiter)
{
    const char *const begin = bytes.data(), *const end = begin + bytes.size();
    std::size_t last = std::string_view::npos;
    const char *p = begin, *recordStart = begin;
    for (;;) {
        const char *const q = NextQuoteOrLineEnd(p, end);
        if (q == end || (*q == '\r' && q + 1 == end))
            return last;
        if (*q != '"') {
            p = q + 1 + (*q == '\r' && q[1] == '\n');
            recordStart = p;
            last = std::size_t(p - begin);
            continue;
        }
        // Outside quotes, a quote opens a field only at the field's start; the byte before it
        // is outside quotes too, so a delimiter there ends the field before.
        if (q != recordStart && q[-1] != delimiter) {
            p = q + 1;
            continue;
        }
        for (const char *r = q + 1;; r += 2) {
            r = static_cast<const char *>(std::memchr(r, '"', std::size_t(end - r)));
            if (!r || r + 1 == end)
                return last;
            if (r[1] != '"') {
                p = r + 1;
                break;
            }
        }
    }
}

} // namespace

std::size_t LastRecordEnd(std::string_view bytes, char delimiter)
{
#if defined(__SSE2__)
    std::size_t last = 0;
    if (LastRecordEndByParity(bytes, delimiter, last))
        return last;
#endif
    return LastRecordEndByQuotes(bytes, delimiter);
}

std::uint64_t CountLineEnds(std::string_view bytes)
{
    const char *p = bytes.data(), *const end = p + bytes.size();
    // Every LF and CR, less the CRs that an LF follows.
    std::uint64_t lfs = 0, crs = 0, crLfs = 0;
    bool lastCr = false;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned l = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
        const unsigned c = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
        if ((l | c) == 0) {
            lastCr = false;
            continue;
        }
        lfs += unsigned(__builtin_popcount(l));
        crs += unsigned(__builtin_popcount(c));
        crLfs += unsigned(__builtin_popcount(c & (l >> 1))) + (lastCr && (l & 1));
        lastCr = (c >> 15) != 0;
    }
#endif
    for (; p < end; ++p) {
        lfs += *p == '\n';
        crs += *p == '\r';
        crLfs += lastCr && *p == '\n';
        lastCr = *p == '\r';
    }
    return lfs + crs - crLfs;
}

std::size_t UnquoteField(std::string_view content, std::size_t pos, char delimiter,
                         std::string &scratch)
{
    scratch.clear();
    std::size_t p = pos + 1;
    while (p < content.size()) {
        if (content[p] != '"') {
            scratch += content[p++];
        } else if (p + 1 < content.size() && content[p + 1] == '"') {
            scratch += '"';
            p += 2;
        } else {
            ++p;
            break;
        }
    }
    // What follows the closing quote up to the delimiter still belongs to the field.
    const std::size_t next = content.find(delimiter, p);
    scratch.append(content.substr(p, next == std::string_view::npos ? next : next - p));
    return next;
}

std::vector<std::string> SplitFields(std::string_view content, char delimiter)
{
    std::vector<std::string> fields;
    std::string scratch;
    ForEachField(content, delimiter, scratch, [&](int, std::string_view value) {
        fields.emplace_back(value);
        return true;
    });
    return fields;
}

FieldKind ReadField(std::string_view field, double &value, bool commaIsPoint, Charset charset)
{
    if (field.empty())
        return FieldKind::Empty;
    if (ReadPlainDecimal(field, commaIsPoint, value))
        return FieldKind::Number;
    // Decoding the bytes is a matter of the file's format; the number in the text is calc's.
    // An ASCII field of the length of any number is widened on the stack, as a file of bad
    // rows brings one such field a row.
    constexpr std::size_t Short = 128;
    bool ascii = true;
    for (char c : field)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && !IsWholeNumberText(field, commaIsPoint))
        return FieldKind::NotANumber;
    if (ascii && field.size() <= Short) {
        char16_t wide[Short];
        std::copy(field.begin(), field.end(), wide);
        return ReadFieldText(QStringView(wide, qsizetype(field.size())), value, commaIsPoint);
    }
    const QByteArray bytes(field.data(), qsizetype(field.size()));
    return ReadFieldText(ascii ? QString::fromLatin1(bytes) : DecodeField(field, charset), value,
                         commaIsPoint);
}
