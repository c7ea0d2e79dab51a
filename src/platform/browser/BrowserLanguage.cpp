#include "platform/browser/BrowserLanguage.hpp"

#include <cstdlib>
#include <emscripten.h>
#include <memory>

namespace {
// A malloc'd UTF-8 copy of navigator.language, null when the browser gives none.
EM_JS(char*, PageLanguage, (), {
    const language = navigator.language;
    return language ? allocateUTF8(language) : 0;
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
}  // namespace

std::string BrowserLanguage() {
    const std::unique_ptr<char, FreeText> language(PageLanguage());
    return language ? std::string(language.get()) : std::string();
}
