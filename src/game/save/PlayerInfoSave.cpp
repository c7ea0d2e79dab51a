/*
 * Converts the player record to a JSON object and back, one key per field, through the two
 * functions nlohmann::json looks up by argument type. The key strings are the stored format, and
 * SavedGame's ReadPlayer asks for the same ones, so a key has to change in both places together.
 */
#include "game/save/PlayerInfoSave.hpp"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const PlayerInfoSave& save) {
    json = {{"totalMoney", save.totalMoney},
            {"totalSpaceMans", save.totalSpaceMans},
            {"totalUpgradeCores", save.totalUpgradeCores},
            {"tutorialWas", save.tutorialWas},
            {"carsTutorialWas", save.carsTutorialWas},
            {"asterUnlocked", save.asterUnlocked},
            {"warpUnlocked", save.warpUnlocked},
            {"battleUnlocked", save.battleUnlocked},
            {"curRecord", save.curRecord},
            {"lastDailyRedShowTime", save.lastDailyRedShowTime},
            {"lastTimePrivacyPolicyAcepted", save.lastTimePrivacyPolicyAcepted}};
}

// at() throws when a key is missing and get_to() when its type does not fit. The fields read
// before the throw keep their new values, so a failed call leaves the record half filled.
void from_json(const nlohmann::json& json, PlayerInfoSave& save) {
    json.at("totalMoney").get_to(save.totalMoney);
    json.at("totalSpaceMans").get_to(save.totalSpaceMans);
    json.at("totalUpgradeCores").get_to(save.totalUpgradeCores);
    json.at("tutorialWas").get_to(save.tutorialWas);
    json.at("carsTutorialWas").get_to(save.carsTutorialWas);
    json.at("asterUnlocked").get_to(save.asterUnlocked);
    json.at("warpUnlocked").get_to(save.warpUnlocked);
    json.at("battleUnlocked").get_to(save.battleUnlocked);
    json.at("curRecord").get_to(save.curRecord);
    json.at("lastDailyRedShowTime").get_to(save.lastDailyRedShowTime);
    json.at("lastTimePrivacyPolicyAcepted").get_to(save.lastTimePrivacyPolicyAcepted);
}
