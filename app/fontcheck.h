#pragma once

// Says on standard error, in one line, when no installed font has the Japanese characters of
// the windows' texts, which then show as boxes. Needs the application object.
void ReportMissingJapaneseFont();
