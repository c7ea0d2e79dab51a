/*
 * Current() picks its source at compile time, and either way the name ends in OfLocale(), which
 * cuts it down to the language code.
 */
#include "platform/device/SystemLanguage.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include "platform/browser/BrowserLanguage.hpp"
#endif

namespace SystemLanguage {

std::string OfLocale(std::string_view locale) {
    // Without a separator the whole name is kept; "C.UTF-8" becomes "C" and so counts as none.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code.empty() || code == "C" || code == "POSIX") return {};
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string OfEnvironment(const char* all, const char* messages, const char* lang) {
    // The first non-empty value decides even when it names no language: "C" in `all` gives ""
    // whatever `lang` holds.
    for (const char* value : {all, messages, lang})
        if (value && *value) return OfLocale(value);
    return {};
}

std::string Current() {
#ifdef __EMSCRIPTEN__
    return OfLocale(BrowserLanguage());
#else
    return OfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

}  // namespace SystemLanguage
