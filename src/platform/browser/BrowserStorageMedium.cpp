#include "platform/browser/BrowserStorageMedium.hpp"

#include <cstdlib>
#include <cstring>
#include <emscripten.h>
#include <memory>

namespace {
constexpr char kKey[] = "starlane/save.json";

// localStorage throws where the page may not use it (a privacy setting, a sandboxed frame) and when
// it is full, so every call below catches: an exception must not unwind through the game. The
// fence keeps clang-format, which reads the JavaScript as C++, from splitting === and !==.
// clang-format off

// The value under `key` as a malloc'd UTF-8 string, or null when there is none or it cannot be read.
EM_JS(char*, StorageRead, (const char* key), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        return value === null ? 0 : allocateUTF8(value);
    } catch (error) {
        return 0;
    }
});

// Null once `size` bytes of UTF-8 are stored under `key`, else the browser's reason as a malloc'd
// string.
EM_JS(char*, StorageWrite, (const char* key, const char* value, std::size_t size), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value, size));
        return 0;
    } catch (error) {
        return allocateUTF8(String(error));
    }
});

EM_JS(bool, StorageHas, (const char* key), {
    try {
        return localStorage.getItem(UTF8ToString(key)) !== null;
    } catch (error) {
        return false;
    }
});

EM_JS(void, StorageRemove, (const char* key), {
    try {
        localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
        // The save stays where it was, and the next write replaces it.
    }
});
// clang-format on

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeText>;

std::optional<std::string> Write(const std::string& key, std::string_view bytes) {
    const Text reason(StorageWrite(key.c_str(), bytes.data(), bytes.size()));
    if (reason) return "cannot store " + key + ": " + reason.get();
    return std::nullopt;
}
}  // namespace

std::string BrowserStorageMedium::Name() const { return kKey; }

SaveContent BrowserStorageMedium::Read(std::size_t maxBytes) const {
    const Text value(StorageRead(kKey));
    if (!value) return {};
    const std::size_t size = std::strlen(value.get());
    if (size > maxBytes)
        return {SaveContent::Outcome::Failed, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
    return {SaveContent::Outcome::Read, std::string(value.get(), size), {}};
}

std::string BrowserStorageMedium::AsideName(std::string_view stamp) {
    return DamagedName(kKey, stamp, [](const std::string& key) { return StorageHas(key.c_str()); });
}

std::optional<std::string> BrowserStorageMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    const Text value(StorageRead(kKey));
    if (!value) return std::nullopt;
    const std::string aside = AsideName(stamp);
    if (std::optional<std::string> failure = Write(aside, value.get())) return failure;
    StorageRemove(kKey);
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> BrowserStorageMedium::KeepAside(std::string_view bytes, std::string_view stamp,
                                                           std::string& keptAs) {
    const std::string aside = AsideName(stamp);
    if (std::optional<std::string> failure = Write(aside, bytes)) return failure;
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> BrowserStorageMedium::Replace(std::string_view bytes) { return Write(kKey, bytes); }
