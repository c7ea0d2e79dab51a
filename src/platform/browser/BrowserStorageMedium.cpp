#include "platform/browser/BrowserStorageMedium.hpp"

#include <cstdint>
#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <utility>

namespace {
constexpr char kKey[] = "starlane/save.json";

// localStorage throws where the page may not use it (a privacy setting, a sandboxed frame) and when
// it is full, so every call below catches: an exception must not unwind through the game. Values
// cross as bytes with their length, never as C strings, so that a NUL inside a stored value is
// kept like any other character. The fence keeps clang-format, which reads the JavaScript as C++,
// from splitting === and !==.
// clang-format off

// The value under `key` as malloc'd UTF-8 (its length in `size`), or null when there is none or it
// cannot be read.
EM_JS(char*, StorageRead, (const char* key, std::uint32_t* size), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        const length = lengthBytesUTF8(value);
        const bytes = _malloc(length + 1);
        stringToUTF8(value, bytes, length + 1);
        HEAPU32[size >> 2] = length;
        return bytes;
    } catch (error) {
        return 0;
    }
});

// Null once the `size` bytes of UTF-8 at `value` are stored under `key`, else the browser's reason
// as a malloc'd string.
EM_JS(char*, StorageWrite, (const char* key, const char* value, std::size_t size), {
    try {
        localStorage.setItem(UTF8ToString(key), new TextDecoder().decode(HEAPU8.subarray(value, value + size)));
        return 0;
    } catch (error) {
        return allocateUTF8(String(error));
    }
});

// The value under `from` stored under `to` exactly as it is, and then, when `move`, removed from
// `from`: only once the copy reads back the same, so that a full storage never loses it. Null when
// done or when there is nothing under `from`, else the reason.
EM_JS(char*, StorageCopy, (const char* from, const char* to, bool move), {
    try {
        const source = UTF8ToString(from);
        const target = UTF8ToString(to);
        const value = localStorage.getItem(source);
        if (value === null) return 0;
        localStorage.setItem(target, value);
        if (localStorage.getItem(target) !== value) return allocateUTF8('the copy did not read back the same');
        if (move) localStorage.removeItem(source);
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

// Asks for the Web Lock named `key` without waiting, and holds it for the page's life. The answer
// comes a moment later, in starlaneSaveLock: 'owned', 'held' (another tab has it), 'lost' (another
// tab took it over), or 'none' (no Web Locks here: every tab writes, each checking the stored save
// first).
EM_JS(void, StorageLock, (const char* key), {
    globalThis.starlaneSaveLock = 'none';
    try {
        if (!navigator.locks || !navigator.locks.request) return;
        globalThis.starlaneSaveLock = 'pending';
        navigator.locks.request(UTF8ToString(key), {ifAvailable : true}, function(lock) {
            if (!lock) {
                globalThis.starlaneSaveLock = 'held';
                return;
            }
            globalThis.starlaneSaveLock = 'owned';
            return new Promise(function() {});
        }).catch(function(error) {
            globalThis.starlaneSaveLock = globalThis.starlaneSaveLock === 'owned' ? 'lost' : 'none';
        });
    } catch (error) {
        globalThis.starlaneSaveLock = 'none';
    }
});

// Takes the lock from the tab that holds it (which then finds it 'lost'); false without Web Locks.
EM_JS(bool, StorageSteal, (const char* key), {
    try {
        if (!navigator.locks || !navigator.locks.request) return false;
        navigator.locks.request(UTF8ToString(key), {steal : true}, function(lock) {
            globalThis.starlaneSaveLock = 'owned';
            return new Promise(function() {});
        }).catch(function(error) {
            globalThis.starlaneSaveLock = 'lost';
        });
        globalThis.starlaneSaveLock = 'owned';
        return true;
    } catch (error) {
        return false;
    }
});

// 0: this page may write, 1: another tab holds the save, 2: another tab took it over.
EM_JS(int, StorageLockState, (), {
    const state = globalThis.starlaneSaveLock;
    return state === 'held' ? 1 : state === 'lost' ? 2 : 0;
});
// clang-format on

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeText>;

std::optional<std::string> Failed(const std::string& what, Text reason) {
    if (reason) return what + ": " + reason.get();
    return std::nullopt;
}
}  // namespace

BrowserStorageMedium::BrowserStorageMedium() { StorageLock(kKey); }

std::string BrowserStorageMedium::Name() const { return kKey; }

SaveContent BrowserStorageMedium::Read(std::size_t maxBytes) const {
    std::uint32_t size = 0;
    const Text value(StorageRead(kKey, &size));
    if (!value) return {};
    if (size > maxBytes)
        return {SaveContent::Outcome::Failed, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
    return {SaveContent::Outcome::Read, std::string(value.get(), size), {}};
}

std::string BrowserStorageMedium::AsideName(std::string_view stamp) {
    return DamagedName(kKey, stamp, [](const std::string& key) { return StorageHas(key.c_str()); });
}

std::optional<std::string> BrowserStorageMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    if (!StorageHas(kKey)) return std::nullopt;
    const std::string aside = AsideName(stamp);
    if (std::optional<std::string> failure =
            Failed("cannot move " + std::string(kKey) + " to " + aside, Text(StorageCopy(kKey, aside.c_str(), true))))
        return failure;
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> BrowserStorageMedium::KeepAside(std::string_view bytes, std::string_view stamp,
                                                           std::string& keptAs) {
    const std::string aside = AsideName(stamp);
    // The stored value itself where it is still there (the store has just checked that it is what
    // it read): a copy exactly as stored, whatever the bytes read from it lost.
    Text reason(StorageHas(kKey) ? StorageCopy(kKey, aside.c_str(), false)
                                 : StorageWrite(aside.c_str(), bytes.data(), bytes.size()));
    if (std::optional<std::string> failure = Failed("cannot store " + aside, std::move(reason))) return failure;
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> BrowserStorageMedium::Replace(std::string_view bytes) {
    return Failed("cannot store " + std::string(kKey), Text(StorageWrite(kKey, bytes.data(), bytes.size())));
}

SaveMedium::Holder BrowserStorageMedium::HeldBy() {
    switch (StorageLockState()) {
        case 1:
            return Holder::Another;
        case 2:
            return Holder::TakenOver;
        default:
            return Holder::ThisGame;
    }
}

std::string BrowserStorageMedium::HolderText() const {
    return StorageLockState() == 2 ? "taken over by another tab" : "open in another tab";
}

bool BrowserStorageMedium::TakeOver() { return StorageSteal(kKey); }
