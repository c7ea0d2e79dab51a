#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/SystemClock.hpp"
#include "platform/save/SaveMedium.hpp"

// The game's persistent records, JSON values by key, all kept in one save on a medium (the file
// `save.json` in a folder on the desktop):
//   {"version": 1, "records": {"PlayerInfo": {...}, "Taxi": {...}}}
// The save is read once, when the store is made; every Save and Delete writes it whole again,
// atomically. Nothing here stops play, and nothing the game could not read is lost:
// - a save that cannot be read at all (not JSON, too large, ...) is logged and set aside (never
//   deleted) and the store starts empty;
// - a save read with repairs (a record dropped here, or a field its loader could not take, see
//   NoteRepair) stays in place, and a copy of it as it was read is kept aside before the first
//   write replaces it;
// - a save this process may not read (its permissions) is logged, the store starts empty and
//   writes nothing for as long as it lives;
// - a write that fails is logged, the records stay in memory, and the next write tries again
//   with all of them;
// - before each write the save is read again: when another game has written it since, its
//   records are taken in and nothing is written (TakeChangedOutside), so no stale copy goes over
//   another game's progress; a save that another game holds is not written at all (Ownership).
// Copies kept aside are named `save.json.damaged-<when it was read>` (-2, -3, … when taken).
class SaveStore {
public:
    static constexpr int kFormatVersion = 1;
    // What the store keeps of a save: a value that nests deeper than this many arrays and
    // objects, counted from the top of the file, is cut (it costs only its field, see
    // BoundedJson). At the first write, a record the game left as read that still holds a cut is
    // dropped, and so are the largest such records, one by one, while all of them together would
    // write more bytes than the second bound. The game's own records take a few kilobytes; the
    // bounds are for records of other versions, kept as they are, and for damage.
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxRecordsBytes = 1u << 20;

    // Reads `folder`/save.json if it exists; `clock` only stamps the names of copies kept aside.
    // The folder is made on the first write.
    explicit SaveStore(std::filesystem::path folder, const Clock& clock = SystemClock{});
    // The same on any medium.
    explicit SaveStore(std::unique_ptr<SaveMedium> medium, const Clock& clock = SystemClock{});
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    bool HasKey(std::string_view key) const;

    // The record under `key` as stored, for a loader that reads it field by field; null when the
    // key is missing.
    const nlohmann::json* Record(std::string_view key) const;

    // The record under `key` as a T (through its from_json), or nothing when the key is missing
    // or the stored JSON does not have T's shape; the latter is logged with the key, and is a
    // repair (NoteRepair).
    //   std::optional<PlayerInfoSave> record = store.Load<PlayerInfoSave>("PlayerInfo");
    template <class T>
    std::optional<T> Load(std::string_view key) {
        const nlohmann::json* record = Record(key);
        if (!record) return std::nullopt;
        try {
            return record->get<T>();
        } catch (const std::exception& error) {
            LogWrongShape(key, error.what());
            NoteRepair();
            return std::nullopt;
        }
    }

    // A loader could not take all of a record as it is stored (and has said so in the log): the
    // save as it was read is kept aside before the first write replaces it. After the first write
    // there is nothing left to keep.
    void NoteRepair() { repaired_ = true; }

    // Each call writes the save once, with all the records it names; true when the save now holds
    // every record in memory.
    using Records = std::initializer_list<std::pair<std::string_view, nlohmann::json>>;
    bool Save(Records records);
    bool Save(std::string_view key, nlohmann::json record) { return Save({{key, std::move(record)}}); }
    bool Delete(std::initializer_list<std::string_view> keys);

    // Who writes the save: this game; another game that held it first (this one plays without
    // saving until it takes the save over); another game that took it over from this one (this
    // one saves nothing more).
    enum class Owner { ThisGame, Another, TakenOver };
    Owner Ownership();
    // Makes the save this game's while another holds it (the player's choice); that one stops at
    // its next write. What it wrote meanwhile comes in as TakeChangedOutside() says. False when
    // the save was not another's or the medium cannot.
    bool TakeOver();
    // True once after a write found that another game had written the save since this store last
    // read or wrote it: the store then holds that game's records, not this one's, and wrote
    // nothing. The game reads its progress again, keeps its own unsaved changes on top, and saves.
    bool TakeChangedOutside();
    // Why the last write failed (the medium's words), until a write succeeds; nothing otherwise.
    const std::optional<std::string>& LastFailure() const { return lastFailure_; }

    // How log lines name the save: its medium's name.
    std::string Name() const { return medium_->Name(); }
    // How log lines show a name or a text out of a save: quoted, escaped, a few dozen characters at most.
    static std::string Quoted(std::string_view text);

private:
    void LogWrongShape(std::string_view key, const char* what) const;
    void ReadSave(const Clock& clock);
    // Takes the records out of a save's bytes, dropping those beyond the bounds; the reason the
    // bytes are no save at all, or nothing.
    std::optional<std::string> TakeRecords(const std::string& bytes);
    void DropOutsizeRecords();
    void Drop(const std::string& key, const std::string& why);
    std::optional<std::string> SetDamagedAside(std::string& keptAs);
    // Whether the save on the medium is no longer what this store last read or wrote; when it is
    // another game's save, its records replace the store's (changedOutside_).
    bool ChangedOnMedium();
    // Whether a write failed for want of space (a full disk, a full browser storage).
    static bool RoomWanted(const std::string& failure);
    // Drops the largest record no Save has named, with a line; false when there is none.
    bool DropLargestUnknown(const std::string& failure);
    bool Write();

    std::unique_ptr<SaveMedium> medium_;
    std::string stamp_;                    // when the save was read, for the names of its copies
    bool damagedInTheWay_ = false;         // a save that could not be read still sits in place
    std::optional<std::string> original_;  // the save as read, until the first write replaces it
    bool repaired_ = false;                // what was read needed repairs: keep `original_` first
    bool boundsDue_ = false;               // records were read: the next write drops the unwritable
    bool writable_ = true;                 // false when the save may not be read: nothing goes over it
    std::optional<std::string> onMedium_;  // the bytes last read or written; nothing: none were there
    bool changedOutside_ = false;          // another game's records came in at the last write
    Owner owner_ = Owner::ThisGame;
    bool heldSaid_ = false;  // the log has said that another game holds the save
    bool tookOver_ = false;  // this game took the save over: it is its own whatever the medium said
    std::optional<std::string> lastFailure_;
    nlohmann::json records_ = nlohmann::json::object();
    std::set<std::string, std::less<>> own_;  // the keys this game has saved: the others are of another version
};
