#pragma once

#include <string>
#include <string_view>

// The language the system asks programs to speak, as the lower-case code in front of a locale's
// territory, encoding and modifier: "de" of de_DE.UTF-8, "pt" of pt-BR, "sr" of sr_RS@latin.
// "" when it names none: C, POSIX, C.UTF-8, unset or empty.
namespace SystemLanguage {

std::string OfLocale(std::string_view locale);
// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as POSIX ranks them for
// the messages a program writes; null stands for unset.
std::string OfEnvironment(const char* all, const char* messages, const char* lang);
// This machine's: the process's environment on the desktop, navigator.language in the browser.
std::string Current();

}  // namespace SystemLanguage
