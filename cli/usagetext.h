#pragma once

#include <string>

// The text of --help: Japanese when the locale's language is Japanese, English otherwise.
std::string UsageText(bool japanese);

// Whether the user's locale (LC_ALL, then LC_MESSAGES, then LANG) is Japanese.
bool JapaneseLocale();
