#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/DateTime.hpp"

class SaveStore;

// One record of a save read field by field, for a loader that fills a struct holding the start
// values: a field that is there with the right type is taken, a number outside its range is
// brought into it (a fraction rounded down); anything else keeps its start value. Each repair
// is one log line naming the field (as a path: Taxi.taxiUpgrades.upgrade[2]), the save and the
// fault, and makes the store keep the save as it was read (SaveStore::NoteRepair).
//   RecordReader player(store, "PlayerInfo");
//   if (player.Found()) { player.Read("totalMoney", save.totalMoney, 0, INT32_MAX); ...; player.EndRecord(); }
class RecordReader {
public:
    // The record under `key`. Not Found() when there is none (nothing is said: a first launch) or
    // when it is no JSON object (a repair); such a reader reads nothing and says nothing more.
    RecordReader(SaveStore& store, std::string_view key);

    bool Found() const { return object_ != nullptr; }
    // Whether the record holds `field`, for a field that later versions add: asking says nothing.
    bool Has(std::string_view field) const { return object_ && object_->contains(field); }

    void Read(std::string_view field, std::int32_t& value, std::int32_t min, std::int32_t max);
    void Read(std::string_view field, bool& value);
    void Read(std::string_view field, DateTime& value);
    // One of `words`; any other string is a repair, as another kind is.
    void Read(std::string_view field, std::string& value, std::span<const std::string_view> words);

    // The object under `field`, read the same way; not Found() when it is missing or no object.
    RecordReader Object(std::string_view field);
    // The array under `field`; null when it is missing or no array.
    const nlohmann::json* Array(std::string_view field);
    // Element `index` of `array`, the array under `field`, as an object.
    RecordReader Element(std::string_view field, const nlohmann::json& array, std::size_t index);
    // Element `index` of `array`, the array under `field`, as a flag.
    void Read(std::string_view field, const nlohmann::json& array, std::size_t index, bool& value);

    // The names of the fields no call has asked for yet, for a record that keeps what a later
    // game wrote into it: each is read like any other field, and EndRecord then says nothing.
    std::vector<std::string> Unasked() const;

    // Names each field that no call above asked for: this game does not know it and will not
    // write it back. Call once, after the last read.
    void EndRecord();

    // Logs `fault` of `field` (of the record itself when empty) as a repair:
    //   save: <path> in <save> <fault>
    void Repair(std::string_view field, std::string_view fault);

private:
    RecordReader(SaveStore& store, const nlohmann::json* object, std::string path);

    // The member `field`, marked as asked for; null, as a repair, when it is missing.
    const nlohmann::json* Member(std::string_view field, std::string_view startValue);
    std::string PathOf(std::string_view field) const;
    void Take(const std::string& path, const nlohmann::json& found, bool& value);
    void Fault(const std::string& path, std::string_view fault);

    SaveStore& store_;
    const nlohmann::json* object_;
    std::string path_;
    std::vector<std::string> asked_;
};
