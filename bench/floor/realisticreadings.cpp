// Writes a psychrometer log as a logger would: a header, then one reading a second, each a
// timestamp and the dry-bulb and wet-bulb temperatures to one decimal. The dry bulb lies
// between -5 and 40 degrees; the wet bulb is the one whose relative humidity (at 1007 hPa and
// 0.000662) first reaches a humidity drawn between 10 and 100, so every row is an ordinary
// reading. The same ROWS and SEED always give the same bytes.
//   wetra-readings ROWS [SEED] > FILE

#include "floorformula.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// splitmix64: a fixed, fast sequence, the same on every machine.
std::uint64_t Next(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Humidity(int dryTenths, int wetTenths)
{
    double h = 0;
    FloorRelativeHumidity(dryTenths / 10.0, wetTenths / 10.0, 0.000662, 1007, h);
    return h;
}

// The lowest wet bulb, in tenths, whose humidity reaches target: the humidity rises with it.
int WetTenths(int dry, double target)
{
    int lo = dry - 400 > -400 ? dry - 400 : -400, hi = dry;
    if (Humidity(dry, lo) >= target)
        return lo;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (Humidity(dry, mid) >= target ? hi : lo) = mid;
    }
    return hi;
}

char *Digits(char *out, unsigned value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    return out + width;
}

char *Tenths(char *out, int tenths)
{
    if (tenths < 0) {
        *out++ = '-';
        tenths = -tenths;
    }
    out += std::sprintf(out, "%d", tenths / 10);
    *out++ = '.';
    *out++ = char('0' + tenths % 10);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: wetra-readings ROWS [SEED] > FILE\n");
        return 2;
    }
    const unsigned long long rows = std::strtoull(argv[1], nullptr, 10);
    std::uint64_t state = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 20;
    std::string out = "timestamp,dry,wet\n";
    std::time_t second = 1767225600; // 2026-01-01T00:00:00Z
    for (unsigned long long i = 0; i < rows; ++i, ++second) {
        const int dry = int(Next(state) % 451) - 50;
        const double target = 10.0 + double(Next(state) >> 11) * (90.0 / 9007199254740992.0);
        std::tm t;
        gmtime_r(&second, &t);
        char line[64], *p = line;
        p = Digits(p, unsigned(t.tm_year + 1900), 4);
        *p++ = '-';
        p = Digits(p, unsigned(t.tm_mon + 1), 2);
        *p++ = '-';
        p = Digits(p, unsigned(t.tm_mday), 2);
        *p++ = 'T';
        p = Digits(p, unsigned(t.tm_hour), 2);
        *p++ = ':';
        p = Digits(p, unsigned(t.tm_min), 2);
        *p++ = ':';
        p = Digits(p, unsigned(t.tm_sec), 2);
        *p++ = ',';
        p = Tenths(p, dry);
        *p++ = ',';
        p = Tenths(p, WetTenths(dry, target));
        *p++ = '\n';
        out.append(line, std::size_t(p - line));
        if (out.size() >= (1 << 20)) {
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size())
                return 1;
            out.clear();
        }
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
