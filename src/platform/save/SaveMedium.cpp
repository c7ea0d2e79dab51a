/*
 * Tries the plain name, then counts up from 2: if save.json.damaged-S and save.json.damaged-S-2
 * are taken, the result is save.json.damaged-S-3.
 */
#include "platform/save/SaveMedium.hpp"

std::string SaveMedium::DamagedName(std::string_view base, std::string_view stamp,
                                    const std::function<bool(const std::string&)>& taken) {
    const std::string stem = std::string(base) + ".damaged-" + std::string(stamp);
    std::string name = stem;
    for (int copy = 2; taken(name); ++copy) name = stem + "-" + std::to_string(copy);
    return name;
}
