#pragma once

// The characters a number may be typed with, as the readings of numbertext.h and
// exactdecimal.h share them: a Japanese input method commits full-width forms, and often a
// long-vowel mark or a dash where the user meant a minus, or an ideographic full stop where
// the user meant a point.

// The half-width form of a character that can stand anywhere in a number, or the character
// itself: full-width forms, U+2212 MINUS SIGN as "-", the ideographic full stops (U+3002,
// U+FF61) as ".".
inline char16_t NarrowNumberChar(char16_t c)
{
    if (c >= u'\uFF01' && c <= u'\uFF5E')
        return static_cast<char16_t>(c - 0xFEE0);
    if (c == u'\u2212')
        return u'-';
    if (c == u'\u3002' || c == u'\uFF61')
        return u'.';
    return c;
}

// What a character reads as in front of a number, where a minus may also be typed as the
// long-vowel mark (U+30FC, half-width U+FF70), a hyphen or dash (U+2010..U+2015) or the small
// hyphen-minus (U+FE63): "ー５" is what Mozc commits for "-5". Only there: elsewhere these are
// letters, so "1Eー5" keeps no exponent.
inline char16_t NarrowSignChar(char16_t c)
{
    if (c == u'\u30FC' || c == u'\uFF70' || (c >= u'\u2010' && c <= u'\u2015') || c == u'\uFE63')
        return u'-';
    return NarrowNumberChar(c);
}
