/*
 * Fills a caller's variables from one JSON object; each variable comes in holding its start value
 * and keeps it when the field is missing or of the wrong kind. Member() looks a field up and notes
 * its name in asked_, the Read() overloads check what it found, and faults are logged and passed
 * to the store as repairs. Object() and Element() give readers for nested objects on the same
 * store. Unasked() and EndRecord() compare the object's names with asked_, so they belong after
 * the last read.
 */
#include "platform/save/RecordReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/save/SaveStore.hpp"

namespace {
// What a JSON value is, for a line that says what was expected instead.
std::string Kind(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a flag";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        // BoundedJson::Parse() leaves this type where it cut a value; without its own case it
        // would be reported as a number.
        case nlohmann::json::value_t::discarded:
            return "a value this game cannot read";
        default:
            return "a number";
    }
}

std::string StartValue(std::string_view value) { return "; using its start value " + std::string(value); }
}  // namespace

// The path is set before the kind is checked because the log line names it. A record that is no
// object is reported once, then treated as absent: with object_ null, later reads keep their start
// values and log nothing more.
RecordReader::RecordReader(SaveStore& store, std::string_view key) : RecordReader(store, store.Record(key), {}) {
    path_ = key;
    if (object_ && !object_->is_object()) {
        Fault(path_, "is " + Kind(*object_) + ", not an object; using the start values");
        object_ = nullptr;
    }
}

RecordReader::RecordReader(SaveStore& store, const nlohmann::json* object, std::string path)
    : store_(store), object_(object), path_(std::move(path)) {}

std::string RecordReader::PathOf(std::string_view field) const {
    return field.empty() ? path_ : path_ + "." + std::string(field);
}

void RecordReader::Fault(const std::string& path, std::string_view fault) {
    Log::Line("save: " + path + " in " + store_.Name() + " " + std::string(fault));
    store_.NoteRepair();
}

void RecordReader::Repair(std::string_view field, std::string_view fault) { Fault(PathOf(field), fault); }

const nlohmann::json* RecordReader::Member(std::string_view field, std::string_view startValue) {
    if (!object_) return nullptr;  // said when the record or object was found missing or of another kind
    // Noted before the value's kind is known, so a field with a bad value is not reported again by
    // EndRecord() as an unknown one.
    asked_.emplace_back(field);
    const auto found = object_->find(field);
    if (found != object_->end()) return &*found;
    Repair(field, "is missing" + std::string(startValue));
    return nullptr;
}

// A number outside the range moves to the nearest bound, while a value that is no number leaves
// `value` alone. The start value itself is not checked against `min` and `max`.
void RecordReader::Read(std::string_view field, std::int32_t& value, std::int32_t min, std::int32_t max) {
    const nlohmann::json* found = Member(field, StartValue(std::to_string(value)));
    if (!found) return;
    if (!found->is_number())
        return Repair(field, "is " + Kind(*found) + ", not a whole number" + StartValue(std::to_string(value)));
    bool inRange = true;
    bool whole = true;
    if (found->is_number_float()) {
        // Rounded down, so that a repair never adds to a bank; the comparisons also catch a NaN.
        const double number = found->get<double>();
        inRange = number >= min && number <= max;
        whole = std::floor(number) == number;
        // The bounds are tested before the cast, since converting a double that does not fit an
        // int32 is undefined. With 0 to 100, 12.7 gives 12, 250.5 gives 100 and a NaN gives 0, as
        // it fails the first comparison.
        value = !(number > min) ? min : !(number < max) ? max : static_cast<std::int32_t>(std::floor(number));
    } else {
        // An unsigned value above INT64_MAX is capped before the cast: 18446744073709551615 would
        // otherwise turn into -1 and be clamped to `min` instead of `max`.
        const std::int64_t number =
            found->is_number_unsigned()
                ? static_cast<std::int64_t>(std::min<std::uint64_t>(found->get<std::uint64_t>(), INT64_MAX))
                : found->get<std::int64_t>();
        inRange = number >= min && number <= max;
        value = static_cast<std::int32_t>(std::clamp<std::int64_t>(number, min, max));
    }
    // At most one repair per number: 250.5 against 0 to 100 is reported as out of range only.
    if (!inRange)
        Repair(field, "is " + found->dump() + ", outside " + std::to_string(min) + " to " + std::to_string(max) +
                          "; taking " + std::to_string(value));
    else if (!whole)
        Repair(field, "is " + found->dump() + ", not a whole number; taking " + std::to_string(value));
}

// Takes a finished path so that fields and array elements share it. Numbers are not converted: a 1
// is a fault, not true.
void RecordReader::Take(const std::string& path, const nlohmann::json& found, bool& value) {
    if (found.is_boolean())
        value = found.get<bool>();
    else
        Fault(path, "is " + Kind(found) + ", not true or false" + StartValue(value ? "true" : "false"));
}

void RecordReader::Read(std::string_view field, bool& value) {
    if (const nlohmann::json* found = Member(field, StartValue(value ? "true" : "false")))
        Take(PathOf(field), *found, value);
}

// `array` comes from an earlier lookup, so asked_ is not touched here. `index` must be below its
// size, or at() throws.
void RecordReader::Read(std::string_view field, const nlohmann::json& array, std::size_t index, bool& value) {
    Take(PathOf(field) + "[" + std::to_string(index) + "]", array.at(index), value);
}

void RecordReader::Read(std::string_view field, DateTime& value) {
    const nlohmann::json* found = Member(field, StartValue(value.ToText()));
    if (!found) return;
    // A value that is no string and a string that does not parse both end as nullopt, so one
    // branch reports both.
    const std::optional<DateTime> parsed =
        found->is_string() ? DateTime::Parse(found->get_ref<const std::string&>()) : std::nullopt;
    if (parsed)
        value = *parsed;
    else
        Repair(field,
               "is " + (found->is_string() ? SaveStore::Quoted(found->get_ref<const std::string&>()) : Kind(*found)) +
                   ", not a date and time" + StartValue(value.ToText()));
}

// The match is exact, case included, and an empty `words` refuses everything. The start value is
// not checked against the list.
void RecordReader::Read(std::string_view field, std::string& value, std::span<const std::string_view> words) {
    const nlohmann::json* found = Member(field, StartValue(SaveStore::Quoted(value)));
    if (!found) return;
    if (found->is_string() &&
        std::find(words.begin(), words.end(), found->get_ref<const std::string&>()) != words.end())
        value = found->get<std::string>();
    else
        Repair(field,
               "is " + (found->is_string() ? SaveStore::Quoted(found->get_ref<const std::string&>()) : Kind(*found)) +
                   ", not a word this game knows here" + StartValue(SaveStore::Quoted(value)));
}

// The result can be read from even when the object is missing: it then holds null, so the single
// line logged here covers all its fields. It keeps its own asked_, so unknown names inside it show
// up only through its own EndRecord() or Unasked().
RecordReader RecordReader::Object(std::string_view field) {
    const nlohmann::json* found = Member(field, "; using the start values");
    if (found && !found->is_object()) {
        Repair(field, "is " + Kind(*found) + ", not an object; using the start values");
        found = nullptr;
    }
    return RecordReader(store_, found, PathOf(field));
}

// Null when the field is missing or no array, so test the result before passing it to Element() or
// the indexed Read().
const nlohmann::json* RecordReader::Array(std::string_view field) {
    const nlohmann::json* found = Member(field, "; using the start values");
    if (found && !found->is_array()) {
        Repair(field, "is " + Kind(*found) + ", not an array; using the start values");
        return nullptr;
    }
    return found;
}

// A bad element costs only itself: its reader holds null and leaves start values in place, while
// its neighbours are read as usual. `index` must be below the array's size.
RecordReader RecordReader::Element(std::string_view field, const nlohmann::json& array, std::size_t index) {
    const std::string path = PathOf(field) + "[" + std::to_string(index) + "]";
    const nlohmann::json& element = array.at(index);
    if (element.is_object()) return RecordReader(store_, &element, path);
    Fault(path, "is " + Kind(element) + ", not an object; using the start values");
    return RecordReader(store_, nullptr, path);
}

// Lists the leftover names without logging or noting a repair, for this level of the object only.
std::vector<std::string> RecordReader::Unasked() const {
    std::vector<std::string> names;
    if (!object_) return names;
    for (const auto& [name, value] : object_->items())
        if (std::find(asked_.begin(), asked_.end(), name) == asked_.end()) names.push_back(name);
    return names;
}

// Each leftover name counts as a repair of its own, so calling this before the last read would
// report fields that are still to be asked for.
void RecordReader::EndRecord() {
    if (!object_) return;
    for (const auto& [name, value] : object_->items())
        if (std::find(asked_.begin(), asked_.end(), name) == asked_.end())
            Fault(path_ + " field " + SaveStore::Quoted(name), "is not one this game knows; it is not kept");
}
