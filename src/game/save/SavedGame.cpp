#include "game/save/SavedGame.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/shop/Shop.hpp"
#include "platform/save/RecordReader.hpp"

namespace {
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// "holds 3 tracks where the table has 6; ...": a list of another length than its table's.
std::string OtherLength(std::size_t held, std::size_t table, const char* noun) {
    return "holds " + std::to_string(held) + " " + noun + (held == 1 ? "" : "s") + " where the table has " +
           std::to_string(table) +
           (held < table ? "; the others keep their start values" : "; those beyond it are not kept");
}

// The owned flags of one track, read over its start values; owned levels after one that is not
// owned are given up, as no purchase can make them.
void ReadLevels(RecordReader& track, std::vector<bool>& owned) {
    const nlohmann::json* flags = track.Array("specUnlocked");
    if (!flags) return;
    if (flags->size() != owned.size()) track.Repair("specUnlocked", OtherLength(flags->size(), owned.size(), "level"));
    for (std::size_t level = 0; level < std::min(flags->size(), owned.size()); ++level) {
        bool flag = owned[level];
        track.Read("specUnlocked", *flags, level, flag);
        owned[level] = flag;
    }
    const auto gap = std::find(owned.begin(), owned.end(), false);
    if (std::find(gap, owned.end(), true) != owned.end()) {
        const auto kept = static_cast<std::size_t>(gap - owned.begin());
        track.Repair("specUnlocked",
                     "owns a level above one it does not own; keeping the first " + std::to_string(kept));
        std::fill(gap, owned.end(), false);
    }
}

// The tracks under `table`'s "upgrade", in table order.
UpgradeSave ReadTracks(RecordReader& table, std::span<const Upgrade* const> tracks) {
    UpgradeSave save = Shop::Snapshot(tracks);
    if (const nlohmann::json* list = table.Array("upgrade")) {
        if (list->size() != tracks.size()) table.Repair("upgrade", OtherLength(list->size(), tracks.size(), "track"));
        for (std::size_t t = 0; t < std::min(list->size(), tracks.size()); ++t) {
            RecordReader track = table.Element("upgrade", *list, t);
            ReadLevels(track, save.upgrade[t].specUnlocked);
            track.EndRecord();
        }
    }
    table.EndRecord();
    return save;
}

PlayerInfoSave ReadPlayer(RecordReader& record) {
    PlayerInfoSave player;
    record.Read("totalMoney", player.totalMoney, 0, kMost);
    record.Read("totalSpaceMans", player.totalSpaceMans, 0, kMost);
    record.Read("totalUpgradeCores", player.totalUpgradeCores, 0, kMost);
    record.Read("tutorialWas", player.tutorialWas);
    record.Read("carsTutorialWas", player.carsTutorialWas);
    record.Read("asterUnlocked", player.asterUnlocked);
    record.Read("warpUnlocked", player.warpUnlocked);
    record.Read("battleUnlocked", player.battleUnlocked);
    record.Read("curRecord", player.curRecord, 0, kMost);
    record.Read("lastDailyRedShowTime", player.lastDailyRedShowTime);
    record.Read("lastTimePrivacyPolicyAcepted", player.lastTimePrivacyPolicyAcepted);
    record.EndRecord();
    return player;
}

GameSettingsRecord ReadSettings(RecordReader& record) {
    GameSettingsRecord settings;
    // Version 1 lacks the language (the system's stands); one from a later game is read as far as it goes,
    // and kept aside as it was before this game writes its own over it.
    int version = GameSettingsRecord::kVersion;
    record.Read("version", version, 1, GameSettingsRecord::kVersion);
    record.Read("musicVolume", settings.musicVolume, 0, 100);
    record.Read("effectsVolume", settings.effectsVolume, 0, 100);
    record.Read("reducedMotion", settings.reducedMotion);
    record.Read("vibration", settings.vibration);
    if (version >= 2) {
        static constexpr std::array<std::string_view, kLanguageCount + 1> kWords = [] {
            std::array<std::string_view, kLanguageCount + 1> words{GameSettingsRecord::kSystemLanguage};
            std::copy(kLanguageCodes.begin(), kLanguageCodes.end(), words.begin() + 1);
            return words;
        }();
        std::string word(GameSettingsRecord::kSystemLanguage);
        record.Read("language", word, kWords);
        settings.language = LanguageOfCode(word);
    }
    record.EndRecord();
    return settings;
}
}  // namespace

SavedGame SavedGame::Read(SaveStore& store, std::span<const Upgrade* const> shipTracks,
                          std::span<const Upgrade* const> powerUpTracks) {
    SavedGame saved;
    if (RecordReader taxi(store, "Taxi"); taxi.Found()) {
        RecordReader tables = taxi.Object("taxiUpgrades");
        saved.ship = CarUpgradesSave{ReadTracks(tables, shipTracks)};
        taxi.EndRecord();
    }
    if (RecordReader powerUps(store, "GameUpgrades"); powerUps.Found())
        saved.powerUps = UpgradesSave{ReadTracks(powerUps, powerUpTracks)};
    if (RecordReader player(store, "PlayerInfo"); player.Found()) saved.player = ReadPlayer(player);
    if (RecordReader settings(store, "Settings"); settings.Found()) saved.settings = ReadSettings(settings);
    return saved;
}
