#include "platform/save/SaveStore.hpp"

#include <cstdio>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/save/DiskFile.hpp"

namespace {
// Records are a few kilobytes; anything this big is not our file and is not worth the memory.
constexpr std::size_t kMaxFileBytes = 16u << 20;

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
    : folder_(std::move(folder)), file_(folder_ / "save.json") {
    ReadFile(clock);
}

bool SaveStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

const nlohmann::json* SaveStore::Find(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &*found;
}

void SaveStore::LogWrongShape(std::string_view key, const char* what) const {
    Log::Line("save: record \"" + std::string(key) + "\" in " + file_.string() + " has the wrong shape (" + what +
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

void SaveStore::ReadFile(const Clock& clock) {
    const DiskFile::Content content = DiskFile::ReadWhole(file_, kMaxFileBytes);
    if (content.outcome == DiskFile::Content::Outcome::Missing) return;
    std::string problem = content.failure;
    if (content.outcome == DiskFile::Content::Outcome::Read) {
        nlohmann::json records = ParseSave(content.bytes, problem);
        if (problem.empty()) {
            records_ = std::move(records);
            return;
        }
    }
    damagedStem_ = file_.string() + ".damaged-" + Stamp(clock.Now());
    std::filesystem::path movedTo;
    const std::optional<std::string> failure = MoveDamagedAside(movedTo);
    Log::Line("save: " + file_.string() + " is damaged (" + problem + "); " +
              (failure ? *failure + ", so it stays in place until a write can move it"
                       : "moved it aside to " + movedTo.string()) +
              "; starting empty");
}

std::optional<std::string> SaveStore::MoveDamagedAside(std::filesystem::path& movedTo) {
    std::error_code error;
    movedTo = damagedStem_;
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(movedTo, error)); ++copy)
        movedTo = damagedStem_ + "-" + std::to_string(copy);
    std::filesystem::rename(file_, movedTo, error);
    if (error && error != std::errc::no_such_file_or_directory)  // gone meanwhile: nothing left to keep
        return "cannot move it aside to " + movedTo.string() + ": " + error.message();
    damagedStem_.clear();
    return std::nullopt;
}

bool SaveStore::Write() {
    std::optional<std::string> failure;
    std::error_code error;
    if (!folder_.empty()) std::filesystem::create_directories(folder_, error);
    if (error) failure = "cannot create the folder " + folder_.string() + ": " + error.message();
    std::filesystem::path movedTo;
    if (!failure && !damagedStem_.empty()) {
        failure = MoveDamagedAside(movedTo);
        if (!failure && std::filesystem::exists(movedTo))
            Log::Line("save: moved the damaged " + file_.string() + " aside to " + movedTo.string());
    }
    if (!failure) {
        const nlohmann::json root = {{"version", kFormatVersion}, {"records", records_}};
        failure = DiskFile::ReplaceAtomically(
            file_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }
    if (!failure) return true;
    Log::Line("save: could not write " + file_.string() + " (" + *failure + "); keeping the records in memory");
    return false;
}
