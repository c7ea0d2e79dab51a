#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/device/SystemClock.hpp"
#include "platform/save/SaveMedium.hpp"

// The game's persistent records, JSON values by key, all kept in one save on a medium (the file
// `save.json` in a folder on the desktop):
//   {"version": 1, "records": {"PlayerInfo": {...}, "Taxi": {...}}}
// The save is read once, when the store is made; every Save and Delete writes it whole again,
// atomically. Nothing here stops play: a save that cannot be read is logged and set aside
// (never deleted) and the store starts empty; a write that fails is logged, the records stay in
// memory, and the next write tries again with all of them.
class SaveStore {
public:
    static constexpr int kFormatVersion = 1;

    // Reads `folder`/save.json if it exists; `clock` only stamps the name of a damaged file moved
    // aside. The folder is made on the first write.
    explicit SaveStore(std::filesystem::path folder, const Clock& clock = SystemClock{});
    // The same on any medium.
    explicit SaveStore(std::unique_ptr<SaveMedium> medium, const Clock& clock = SystemClock{});
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    bool HasKey(std::string_view key) const;

    // The record under `key` as a T (through its from_json), or nothing when the key is missing
    // or the stored JSON does not have T's shape; the latter is logged with the key.
    //   std::optional<PlayerInfoSave> record = store.Load<PlayerInfoSave>("PlayerInfo");
    template <class T>
    std::optional<T> Load(std::string_view key) const {
        const nlohmann::json* record = Find(key);
        if (!record) return std::nullopt;
        try {
            return record->get<T>();
        } catch (const std::exception& error) {
            LogWrongShape(key, error.what());
            return std::nullopt;
        }
    }

    // Both write the save; true when it now holds every record in memory.
    bool Save(std::string_view key, nlohmann::json record);
    bool Delete(std::string_view key);

    // How log lines name the save: its medium's name.
    std::string Name() const { return medium_->Name(); }

private:
    const nlohmann::json* Find(std::string_view key) const;
    void LogWrongShape(std::string_view key, const char* what) const;
    void ReadSave(const Clock& clock);
    std::optional<std::string> SetDamagedAside(std::string& keptAs);
    bool Write();

    std::unique_ptr<SaveMedium> medium_;
    std::string damagedStamp_;  // when the damaged save still in the way was found; empty when none is
    nlohmann::json records_ = nlohmann::json::object();
};
