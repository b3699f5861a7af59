#pragma once
#include <string>

/// Upper case for comparing names typed in any script: Latin with its accents, Greek and Cyrillic
/// letters go to their capitals ("français" and "FRANÇAIS", "русский" and "РУССКИЙ" compare equal);
/// scripts without case pass through. Language-neutral: "i" becomes "I" and "ß" becomes "SS".
std::string UnicodeUpper(const std::string& utf8);
