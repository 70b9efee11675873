#pragma once

#include <string>
#include <string_view>

// The messages of a conversion speak the language --help speaks: Japanese under a Japanese
// locale (LC_ALL, LC_MESSAGES or LANG), English otherwise.
bool JapaneseMessages();

inline std::string Say(std::string_view english, std::string_view japanese)
{
    return std::string(JapaneseMessages() ? japanese : english);
}

// A computation fault's name (CalcFault::what()) in the messages' language.
std::string FaultName(std::string_view english);
