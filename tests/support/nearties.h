#pragma once

// Humidities within a few units in the last place of a tie of the one-decimal rounding, with
// what the result label shows for each: the rounding works on the humidity's 15-digit text read
// back, and that text is the tie itself, so every row here rounds as its tie does (halves
// towards plus infinity). Rounding the humidity itself gives another text in most rows: the
// value just below a tie rounds down, a negative value just beyond one rounds away from zero.
// The shown texts are worked by hand from the 15-digit text, the tie each row names.
struct NearTie
{
    const char *name;
    double humidity;
    const char *shown;
};

inline constexpr NearTie NearTieHumidities[] = {
    {"just beyond a negative tie (-199.95)", -199.95000000000002, "-199.9"},
    {"just below a tie (2.25)", 2.2499999999999996, "2.3"},
    {"just below a tie that carries to a whole number (99.95)", 99.94999999999999, "100"},
    {"just beyond a tie to zero (-0.05)", -0.05000000000000001, "0"},
    {"just below a tie above 1000 (1234.55)", 1234.5499999999997, "1234.6"},
    {"just below a tie above 100 (149.75)", 149.74999999999997, "149.8"},
    {"just below a tie near 1000 (999.95)", 999.9499999999999, "1000"},
    {"a tie itself (63.25)", 63.25, "63.3"},
    {"a negative tie itself (-2.25)", -2.25, "-2.2"},
    {"near a tie, with a text below it (2.2499999999)", 2.2499999999, "2.2"},
};
