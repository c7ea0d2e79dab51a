#include "platform/save/SaveStore.hpp"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/save/BoundedJson.hpp"
#include "platform/save/SaveFolderMedium.hpp"

namespace {
// Records are a few kilobytes; anything this big is not our save and is not worth the memory.
constexpr std::size_t kMaxSaveBytes = 16u << 20;
constexpr int kIndent = 2;

// The save as written: indented, so that a player can read it, and never throwing (the parser
// lets only valid UTF-8 in, and the game's own strings are ASCII).
std::string Text(const nlohmann::json& value) {
    return value.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path folder, const Clock& clock)
    : SaveStore(std::make_unique<SaveFolderMedium>(std::move(folder)), clock) {}

SaveStore::SaveStore(std::unique_ptr<SaveMedium> medium, const Clock& clock) : medium_(std::move(medium)) {
    ReadSave(clock);
    Ownership();
}

SaveStore::Owner SaveStore::Ownership() {
    // Asked anew each time: in the browser the answer comes a moment after the page starts, and
    // another game may take the save over at any time.
    const SaveMedium::Holder holder = medium_->HeldBy();
    if (holder == SaveMedium::Holder::Another && owner_ == Owner::ThisGame && !tookOver_) {
        owner_ = Owner::Another;  // said at the first save it keeps from the disk
    } else if (holder == SaveMedium::Holder::TakenOver && owner_ != Owner::TakenOver) {
        owner_ = Owner::TakenOver;
        Log::Line("save: " + Name() + " was " + medium_->HolderText() + "; saving nothing more from this game");
    }
    return owner_;
}

// Dumping as JSON escapes quotes and line breaks, so a name from the save cannot split a log line.
// The cut after 40 bytes may fall inside a UTF-8 character; the replace handler then puts in a
// substitute where the default one would throw.
std::string SaveStore::Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return nlohmann::json(text.substr(0, kShown)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           (text.size() > kShown ? "…" : "");
}

bool SaveStore::HasKey(std::string_view key) const { return Record(key) != nullptr; }

const nlohmann::json* SaveStore::Record(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &*found;
}

void SaveStore::LogWrongShape(std::string_view key, const char* what) const {
    Log::Line("save: record " + Quoted(key) + " in " + Name() + " has the wrong shape (" + what +
              "); treating it as missing");
}

bool SaveStore::Save(Records records) {
    for (const auto& [key, record] : records) {
        records_[std::string(key)] = record;
        own_.emplace(key);
    }
    return Write();
}

bool SaveStore::RoomWanted(const std::string& failure) {
    for (const char* full : {"Quota", "quota", "No space left", "full"})
        if (failure.find(full) != std::string::npos) return true;
    return false;
}

bool SaveStore::DropLargestUnknown(const std::string& failure) {
    std::optional<std::string> largest;
    std::size_t largestSize = 0;
    for (auto record = records_.begin(); record != records_.end(); ++record) {
        if (own_.contains(record.key())) continue;
        const std::size_t size = Text(*record).size();
        if (!largest || size > largestSize) {
            largest = record.key();
            largestSize = size;
        }
    }
    if (!largest) return false;
    Drop(*largest, "is not one this game knows, and there is no room for it (" + failure + ")");
    return true;
}

bool SaveStore::Delete(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) records_.erase(std::string(key));
    return Write();
}

void SaveStore::ReadSave(const Clock& clock) {
    SaveContent content = medium_->Read(kMaxSaveBytes);
    if (content.outcome == SaveContent::Outcome::Missing) return;
    if (content.outcome == SaveContent::Outcome::Denied) {
        // Not damage: the player's progress is there, and only this process may not see it.
        writable_ = false;
        Log::Line(
            "save: " + Name() + " may not be read (" + content.failure +
            "); playing with the start values and saving nothing until the next launch, so that it stays as it is");
        return;
    }
    if (content.outcome == SaveContent::Outcome::NotAFile) {
        // The player's own doing (a link to /dev/null to keep the game from saving, say), or a
        // mistake that is theirs to mend: what is there stays there.
        writable_ = false;
        Log::Line("save: " + Name() + " is " + content.failure +
                  "; playing with the start values and saving nothing, so that it stays as it is");
        return;
    }
    stamp_ = clock.Now().Stamp();
    std::optional<std::string> problem = content.failure;
    if (content.outcome == SaveContent::Outcome::Read) {
        problem = TakeRecords(content.bytes);
        if (!problem) {
            onMedium_ = content.bytes;
            original_ = std::move(content.bytes);
            return;
        }
    }
    damagedInTheWay_ = true;
    std::string keptAs;
    const std::optional<std::string> failure = SetDamagedAside(keptAs);
    Log::Line("save: " + Name() + " is damaged (" + *problem + "); " +
              (failure          ? *failure + ", so it stays in place until a write can move it"
               : keptAs.empty() ? std::string("it is gone already")
                                : "moved it aside to " + keptAs) +
              "; starting empty");
}

std::optional<std::string> SaveStore::TakeRecords(const std::string& bytes) {
    if (bytes.empty()) return "the file is empty";
    BoundedJson::Parsed parsed = BoundedJson::Parse(bytes, kMaxDepth);
    if (!parsed.error.empty()) return "not valid JSON: " + parsed.error;

    nlohmann::json& root = parsed.tree;
    if (!root.is_object()) return "not a JSON object";
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) return "no format version";
    if (*version != kFormatVersion)
        return "format version " + version->dump() + ", this game reads " + std::to_string(kFormatVersion);
    const auto records = root.find("records");
    if (records == root.end() || !records->is_object()) return "the records are not an object";
    records_ = std::move(*records);
    if (parsed.unreadable > 0) {
        Log::Line("save: " + Name() + " holds " + std::to_string(parsed.unreadable) + " value" +
                  (parsed.unreadable == 1 ? "" : "s") + " this game cannot read (the first: " + parsed.firstUnreadable +
                  "); each costs only its own field");
        NoteRepair();
    }
    for (const auto& [name, part] : root.items()) {
        if (name == "version" || name == "records") continue;
        Log::Line("save: " + Name() + " holds " + Quoted(name) + " beside the records, which this game does not keep");
        NoteRepair();
    }
    boundsDue_ = true;
    return std::nullopt;
}

void SaveStore::DropOutsizeRecords() {
    // At the write, not at the read: by then the game has put its own records in place of what it
    // read (a run list of any length keeps its best runs), and what is left are records of another
    // version, kept as they are when they can be written whole and within the bound.
    if (!std::exchange(boundsDue_, false)) return;
    std::vector<std::pair<std::size_t, std::string>> sizes;
    std::size_t total = 0;
    for (auto record = records_.begin(); record != records_.end();) {
        if (BoundedJson::HasCut(*record)) {
            const std::string key = record.key();
            ++record;
            Drop(key,
                 "holds values this game cannot read or nests deeper than " + std::to_string(kMaxDepth) + " levels");
            continue;
        }
        sizes.emplace_back(record.key().size() + Text(*record).size(), record.key());
        total += sizes.back().first;
        ++record;
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    for (const auto& [size, key] : sizes) {
        if (total <= kMaxRecordsBytes) break;
        total -= size;
        Drop(key, "takes " + std::to_string(size) + " bytes, more than the records may take together (" +
                      std::to_string(kMaxRecordsBytes) + ")");
    }
}

void SaveStore::Drop(const std::string& key, const std::string& why) {
    records_.erase(key);
    Log::Line("save: record " + Quoted(key) + " in " + Name() + " " + why + "; dropped it");
    NoteRepair();
}

std::optional<std::string> SaveStore::SetDamagedAside(std::string& keptAs) {
    std::optional<std::string> failure = medium_->SetAside(stamp_, keptAs);
    // Cleared as well when the medium found nothing left to move, since nothing is in the way
    // then.
    if (!failure) damagedInTheWay_ = false;
    return failure;
}

bool SaveStore::TakeOver() {
    if (Ownership() != Owner::Another || !medium_->TakeOver()) return false;
    owner_ = Owner::ThisGame;
    tookOver_ = true;
    Log::Line("save: took " + Name() + " over; the other game stops saving at its next save");
    // What the other game wrote since this one read the save is the player's too.
    if (!damagedInTheWay_) ChangedOnMedium();
    return true;
}

bool SaveStore::TakeChangedOutside() { return std::exchange(changedOutside_, false); }

bool SaveStore::ChangedOnMedium() {
    SaveContent content = medium_->Read(kMaxSaveBytes);
    switch (content.outcome) {
        case SaveContent::Outcome::Missing:
        case SaveContent::Outcome::Denied:
        case SaveContent::Outcome::Failed:
            return false;  // nothing of anyone's to keep; the write says what goes wrong
        case SaveContent::Outcome::NotAFile:
            // Never replaced; the records stay in memory for a write once it is a file again.
            Log::Line("save: could not write " + Name() + " (it is now " + content.failure +
                      ", which stays as it is); keeping the records in memory");
            lastFailure_ = content.failure;
            return true;
        case SaveContent::Outcome::Read:
            break;
    }
    if (onMedium_ && content.bytes == *onMedium_) return false;
    const nlohmann::json mine = std::exchange(records_, nlohmann::json::object());
    repaired_ = false;
    if (const std::optional<std::string> problem = TakeRecords(content.bytes)) {
        // Not a save at all: set aside before this game's is written, as at the start.
        records_ = mine;
        damagedInTheWay_ = true;
        Log::Line("save: " + Name() + " was written by something else and is damaged (" + *problem + ")");
        return false;
    }
    Log::Line("save: " + Name() +
              " was written by another game since this one last read or wrote it; "
              "taking its progress in before writing");
    onMedium_ = content.bytes;
    original_ = std::move(content.bytes);
    changedOutside_ = true;
    return true;
}

bool SaveStore::Write() {
    if (!writable_) return false;  // said once, when the save could not be read
    if (Ownership() != Owner::ThisGame) {
        if (owner_ == Owner::Another && !std::exchange(heldSaid_, true))
            Log::Line("save: " + Name() + " is " + medium_->HolderText() +
                      "; playing without saving, so that the two never write over each other");
        return false;
    }
    // The file must still be the one this store last read or wrote; a stale copy would put the
    // other writer's runs and purchases back.
    if (!damagedInTheWay_ && ChangedOnMedium()) return false;
    DropOutsizeRecords();
    std::optional<std::string> failure;
    std::string keptAs;
    if (damagedInTheWay_) {
        failure = SetDamagedAside(keptAs);
        if (!keptAs.empty()) Log::Line("save: moved the damaged " + Name() + " aside to " + keptAs);
    } else if (repaired_ && original_) {
        failure = medium_->KeepAside(*original_, stamp_, keptAs);
        if (!failure) {
            Log::Line("save: kept " + Name() + " as it was read, before its repairs, in " + keptAs);
            original_.reset();
        } else if (RoomWanted(*failure)) {
            // The progress comes before a copy of what was read: the save goes on without it.
            Log::Line("save: no room to keep " + Name() + " as it was read (" + *failure +
                      "); writing the progress without that copy");
            original_.reset();
            failure.reset();
        }
    }
    std::string bytes;
    while (!failure) {
        const nlohmann::json root = {{"version", kFormatVersion}, {"records", records_}};
        bytes = Text(root) + "\n";
        failure = medium_->Replace(bytes);
        // Where space is short, a record this game does not know (of another version) goes
        // before the progress is at risk, the largest first.
        if (!failure || !RoomWanted(*failure) || !DropLargestUnknown(*failure)) break;
        failure.reset();
    }
    if (!failure) {
        original_.reset();  // the save in place is now this store's own
        onMedium_ = std::move(bytes);
        lastFailure_.reset();
        return true;
    }
    lastFailure_ = failure;
    Log::Line("save: could not write " + Name() + " (" + *failure + "); keeping the records in memory");
    return false;
}
