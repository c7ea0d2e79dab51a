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

    // Who may write the save: this game, another game on the same save (a second window, a
    // second tab), or another game that took it over from this one. Asked before every write.
    enum class Holder { ThisGame, Another, TakenOver };
    virtual Holder HeldBy() { return Holder::ThisGame; }
    // Why another game holds the save, for a line ("held by another Starlane (process 4242)").
    virtual std::string HolderText() const { return {}; }
    // Makes the save this game's though another holds it; that one stops writing at its next
    // save. False where the medium cannot.
    virtual bool TakeOver() { return false; }

protected:
    // The first of `base`.damaged-`stamp`, -2, -3, … that `taken` says is free.
    static std::string DamagedName(std::string_view base, std::string_view stamp,
                                   const std::function<bool(const std::string&)>& taken);
};
