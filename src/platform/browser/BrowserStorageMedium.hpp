#pragma once

#include "platform/save/SaveMedium.hpp"

// The save in the browser's persistent storage (window.localStorage) under the key
// "starlane/save.json", so that reloading the page keeps the progress; a damaged save moves to a
// stamped key beside it, exactly as stored, and leaves its key only once the copy is there.
// Storage the page may not use reads as no save, and every write then fails with the browser's
// reason. One tab writes the save: the first to hold the Web Lock of the same name; another tab
// plays without saving, or takes the lock over (the first then stops writing).
class BrowserStorageMedium final : public SaveMedium {
public:
    // Asks for the lock; the answer comes a moment later, before the first save.
    BrowserStorageMedium();

    std::string Name() const override;
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> KeepAside(std::string_view bytes, std::string_view stamp, std::string& keptAs) override;
    // One setItem, which the browser applies whole or not at all.
    std::optional<std::string> Replace(std::string_view bytes) override;
    Holder HeldBy() override;
    std::string HolderText() const override;
    bool TakeOver() override;

private:
    // The first free stamped key beside the save's.
    static std::string AsideName(std::string_view stamp);
};
