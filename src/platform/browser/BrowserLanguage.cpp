#include "platform/browser/BrowserLanguage.hpp"

#include <cstdlib>
#include <emscripten.h>
#include <memory>

namespace {
// A malloc'd UTF-8 copy of navigator.language, null when the browser gives none or the call
// throws (a page that stands in its own navigator, say): the texts are then English.
EM_JS(char*, PageLanguage, (), {
    try {
        const language = navigator.language;
        return typeof language == 'string' && language ? allocateUTF8(language) : 0;
    } catch (error) {
        return 0;
    }
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
}  // namespace

std::string BrowserLanguage() {
    const std::unique_ptr<char, FreeText> language(PageLanguage());
    return language ? std::string(language.get()) : std::string();
}
