#pragma once

#include <string>
#include <string_view>
#include <vector>

// A few named values in a flat list: a material holds a handful, so a linear search beats a
// tree, and setting a name that is already there never allocates.
template <class T>
class PropertyMap {
public:
    // Null for a name never set.
    const T* Find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.name == name) return &entry.value;
        return nullptr;
    }

    void Set(std::string_view name, const T& value) {
        for (Entry& entry : entries_)
            if (entry.name == name) {
                entry.value = value;
                return;
            }
        entries_.push_back({std::string(name), value});
    }

private:
    struct Entry {
        std::string name;
        T value;
    };
    std::vector<Entry> entries_;
};
