#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveContent.hpp"

// Where the bytes of one save live: a file on the desktop, the browser's storage on the web. The
// save is read whole and replaced whole; a damaged one is never deleted but kept aside, so that
// the player (or a bug report) still has it.
class SaveMedium {
public:
    virtual ~SaveMedium() = default;

    // How log lines name the save (the file's path on the desktop).
    virtual std::string Name() const = 0;

    // The whole save, or why it cannot be had; more than `maxBytes` is a failure.
    virtual SaveContent Read(std::size_t maxBytes) const = 0;

    // Moves the current content to Name().damaged-`stamp` (-2, -3, … when that is taken, so an
    // earlier copy is never overwritten), leaving the save missing. Returns the reason it could
    // not; nothing means it now lives under `keptAs`, or that there was no content left to keep
    // (`keptAs` empty).
    virtual std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) = 0;

    // Stores `bytes` under the name SetAside() would choose, leaving the save as it is: the copy
    // of a save that was read with repairs, kept before the repaired one replaces it. Returns the
    // reason it could not; nothing means the copy lives under `keptAs`.
    virtual std::optional<std::string> KeepAside(std::string_view bytes, std::string_view stamp,
                                                 std::string& keptAs) = 0;

    // Puts `bytes` in place of the whole content, atomically where the medium can: a crash leaves
    // the old content or the new one. Returns the reason it could not; nothing means it is stored.
    virtual std::optional<std::string> Replace(std::string_view bytes) = 0;

protected:
    // The first of `base`.damaged-`stamp`, -2, -3, … that `taken` says is free.
    static std::string DamagedName(std::string_view base, std::string_view stamp,
                                   const std::function<bool(const std::string&)>& taken);
};
