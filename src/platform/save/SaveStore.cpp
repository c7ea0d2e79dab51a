#include "platform/save/SaveStore.hpp"

#include <cstdio>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/save/SaveFolderMedium.hpp"

namespace {
// Records are a few kilobytes; anything this big is not our save and is not worth the memory.
constexpr std::size_t kMaxSaveBytes = 16u << 20;

// The records of a save file, or why there are none: nothing in `problem` means they were read.
nlohmann::json ParseSave(const std::string& bytes, std::string& problem) {
    if (bytes.empty()) {
        problem = "the file is empty";
        return {};
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& error) {
        problem = "not valid JSON, error at byte " + std::to_string(error.byte);
        return {};
    }
    if (!root.is_object()) {
        problem = "not a JSON object";
        return {};
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        problem = "no format version";
        return {};
    }
    if (*version != SaveStore::kFormatVersion) {
        problem =
            "format version " + version->dump() + ", this game reads " + std::to_string(SaveStore::kFormatVersion);
        return {};
    }
    const auto records = root.find("records");
    if (records == root.end() || !records->is_object()) {
        problem = "the records are not an object";
        return {};
    }
    return std::move(*records);
}

std::string Stamp(const DateTime& time) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second());
    return text;
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path folder, const Clock& clock)
    : SaveStore(std::make_unique<SaveFolderMedium>(std::move(folder)), clock) {}

SaveStore::SaveStore(std::unique_ptr<SaveMedium> medium, const Clock& clock) : medium_(std::move(medium)) {
    ReadSave(clock);
}

bool SaveStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

const nlohmann::json* SaveStore::Find(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &*found;
}

void SaveStore::LogWrongShape(std::string_view key, const char* what) const {
    Log::Line("save: record \"" + std::string(key) + "\" in " + Name() + " has the wrong shape (" + what +
              "); treating it as missing");
}

bool SaveStore::Save(std::string_view key, nlohmann::json record) {
    records_[std::string(key)] = std::move(record);
    return Write();
}

bool SaveStore::Delete(std::string_view key) {
    records_.erase(std::string(key));
    return Write();
}

void SaveStore::ReadSave(const Clock& clock) {
    const SaveContent content = medium_->Read(kMaxSaveBytes);
    if (content.outcome == SaveContent::Outcome::Missing) return;
    std::string problem = content.failure;
    if (content.outcome == SaveContent::Outcome::Read) {
        nlohmann::json records = ParseSave(content.bytes, problem);
        if (problem.empty()) {
            records_ = std::move(records);
            return;
        }
    }
    damagedStamp_ = Stamp(clock.Now());
    std::string keptAs;
    const std::optional<std::string> failure = SetDamagedAside(keptAs);
    Log::Line("save: " + Name() + " is damaged (" + problem + "); " +
              (failure          ? *failure + ", so it stays in place until a write can move it"
               : keptAs.empty() ? std::string("it is gone already")
                                : "moved it aside to " + keptAs) +
              "; starting empty");
}

std::optional<std::string> SaveStore::SetDamagedAside(std::string& keptAs) {
    std::optional<std::string> failure = medium_->SetAside(damagedStamp_, keptAs);
    if (!failure) damagedStamp_.clear();
    return failure;
}

bool SaveStore::Write() {
    std::optional<std::string> failure;
    if (!damagedStamp_.empty()) {
        std::string keptAs;
        failure = SetDamagedAside(keptAs);
        if (!keptAs.empty()) Log::Line("save: moved the damaged " + Name() + " aside to " + keptAs);
    }
    if (!failure) {
        const nlohmann::json root = {{"version", kFormatVersion}, {"records", records_}};
        failure = medium_->Replace(root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }
    if (!failure) return true;
    Log::Line("save: could not write " + Name() + " (" + *failure + "); keeping the records in memory");
    return false;
}
