/*
 * Writes one run as a flat JSON object; lists of runs convert through it.
 */
#include "game/save/RunRecord.hpp"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const RunRecord& run) {
    json = {
        {"score", run.score}, {"date", run.date}, {"stages", run.stages}, {"cash", run.cash}, {"seconds", run.seconds}};
}
