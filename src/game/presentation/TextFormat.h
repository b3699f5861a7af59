// Texts with values in them are one key with numbered places, so a translation can put the values
// where its grammar wants them:
//
//   LanguageHandler::Format("LEVEL {0}-{1}", {"4", "2"})   // "LEVEL 4-2", "المستوى 4-2", "レベル 4-2"
#pragma once

#include <string>
#include <vector>

// Replaces "{n}" with args[n]. A place without an argument, or any other brace, stays as written.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);
