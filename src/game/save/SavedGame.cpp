#include "game/save/SavedGame.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "game/core/DailyLane.hpp"
#include "game/shop/Shop.hpp"
#include "game/shop/Upgrade.hpp"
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
    // Without a flag list the track keeps its start values, and the check for gaps is skipped.
    if (!flags) return;
    if (flags->size() != owned.size()) track.Repair("specUnlocked", OtherLength(flags->size(), owned.size(), "level"));
    // Stops at the shorter list: 3 saved flags for 6 levels fill the first 3, and 8 saved flags
    // for 6 levels lose the last 2.
    for (std::size_t level = 0; level < std::min(flags->size(), owned.size()); ++level) {
        // The elements of std::vector<bool> are proxies that can't bind to a bool reference, so
        // the value passes through a local.
        bool flag = owned[level];
        track.Read("specUnlocked", *flags, level, flag);
        owned[level] = flag;
    }
    // Flags of true, false, true, true have their gap at index 1, so one level is kept and the
    // rest become false. With no gap both searches end at the end of the list and nothing changes.
    const auto gap = std::find(owned.begin(), owned.end(), false);
    if (std::find(gap, owned.end(), true) != owned.end()) {
        const auto kept = static_cast<std::size_t>(gap - owned.begin());
        track.Repair("specUnlocked",
                     "owns a level above one it does not own; keeping the first " + std::to_string(kept));
        std::fill(gap, owned.end(), false);
    }
}

// The owned flags of a track this game's table does not have, as many as the save holds.
std::vector<bool> ReadKept(RecordReader& track) {
    std::vector<bool> owned;
    if (const nlohmann::json* flags = track.Array("specUnlocked")) {
        owned.resize(flags->size(), false);
        for (std::size_t level = 0; level < flags->size(); ++level) {
            bool flag = false;
            track.Read("specUnlocked", *flags, level, flag);
            owned[level] = flag;
        }
    }
    return owned;
}

// The tracks of `table`: from version 2 on under "tracks" by name, where a track the save lacks
// (added to the table since) keeps its start values and one the table lacks (a later game's) is
// kept after the table's; in version 1 under "upgrade", a list in table order.
UpgradeSave ReadTracks(RecordReader& table, std::span<const Upgrade* const> tracks) {
    UpgradeSave save = Shop::Snapshot(tracks);
    std::int32_t version = 1;
    if (table.Has("version")) table.Read("version", version, 1, UpgradeSave::kVersion);
    if (version == 1) {
        if (const nlohmann::json* list = table.Array("upgrade")) {
            if (list->size() != tracks.size())
                table.Repair("upgrade", OtherLength(list->size(), tracks.size(), "track"));
            for (std::size_t t = 0; t < std::min(list->size(), tracks.size()); ++t) {
                RecordReader track = table.Element("upgrade", *list, t);
                ReadLevels(track, save.upgrade[t].specUnlocked);
                track.EndRecord();
            }
        }
    } else {
        RecordReader named = table.Object("tracks");
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            if (!named.Has(tracks[t]->name)) continue;
            RecordReader track = named.Object(tracks[t]->name);
            ReadLevels(track, save.upgrade[t].specUnlocked);
            track.EndRecord();
        }
        for (const std::string& name : named.Unasked()) {
            RecordReader track = named.Object(name);
            save.upgrade.push_back({ReadKept(track), name});
            track.EndRecord();
        }
        named.EndRecord();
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

// The version of one of the player's records. One from a later game is read as far as it goes,
// and kept aside as it was before this game writes its own over it.
void ReadVersion(RecordReader& record) {
    std::int32_t version = PlayerRecords::kVersion;
    record.Read("version", version, 1, PlayerRecords::kVersion);
}

RunRecord ReadRun(RecordReader& entry) {
    RunRecord run;
    entry.Read("score", run.score, 0, kMost);
    entry.Read("date", run.date);
    entry.Read("stages", run.stages, 0, kMost);
    entry.Read("cash", run.cash, 0, kMost);
    entry.Read("seconds", run.seconds, 0, kMost);
    entry.EndRecord();
    return run;
}

// The runs under "runs", each handed to `keep` in the order stored; `bound` names a list longer
// than the game keeps.
template <class Keep>
void ReadRuns(RecordReader& record, std::size_t bound, const char* kept, Keep keep) {
    ReadVersion(record);
    if (const nlohmann::json* runs = record.Array("runs")) {
        if (runs->size() > bound)
            record.Repair("runs", "holds " + std::to_string(runs->size()) + " runs; keeping the " + kept + " " +
                                      std::to_string(bound));
        for (std::size_t i = 0; i < runs->size(); ++i) {
            RecordReader entry = record.Element("runs", *runs, i);
            if (entry.Found()) keep(ReadRun(entry));
        }
    }
    record.EndRecord();
}

AchievementsSave ReadAchievements(RecordReader& record) {
    AchievementsSave save;
    ReadVersion(record);
    RecordReader progress = record.Object("progress");
    for (std::size_t i = 0; i < save.entries.size(); ++i) {
        // An achievement added after the save was written is simply not begun.
        const std::string_view id = AchievementList::kAll[i].id;
        if (!progress.Has(id)) continue;
        RecordReader entry = progress.Object(id);
        AchievementsSave::Entry& held = save.entries[i];
        entry.Read("progress", held.progress, 0, AchievementList::kAll[i].target);
        entry.Read("unlocked", held.unlocked);
        entry.EndRecord();
    }
    progress.EndRecord();
    record.EndRecord();
    return save;
}

// A ghost's path: whole thousandths, three to a point, within the bound; anything else leaves the
// day without its ghost (its best and tries stand).
std::vector<glm::vec3> ReadGhost(RecordReader& entry) {
    const nlohmann::json* numbers = entry.Array("ghost");
    if (!numbers) return {};
    constexpr std::int64_t kFar = 1000000000;  // a million units: far past any lane
    bool sound = numbers->size() % 3 == 0 && numbers->size() <= 3 * DailyRecords::kGhostSamples;
    for (std::size_t i = 0; sound && i < numbers->size(); ++i) {
        const nlohmann::json& n = (*numbers)[i];
        sound = n.is_number_integer() && n.get<std::int64_t>() >= -kFar && n.get<std::int64_t>() <= kFar;
    }
    if (!sound) {
        entry.Repair("ghost", "is no path of whole thousandths, three to a point, at most " +
                                  std::to_string(DailyRecords::kGhostSamples) + " points; leaving the ghost out");
        return {};
    }
    std::vector<glm::vec3> path(numbers->size() / 3);
    for (std::size_t i = 0; i < path.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            path[i][static_cast<int>(k)] = static_cast<float>((*numbers)[3 * i + k].get<std::int64_t>()) / 1000.0f;
    return path;
}

DailyRecords ReadDaily(RecordReader& record) {
    DailyRecords daily;
    ReadVersion(record);
    if (const nlohmann::json* days = record.Array("days")) {
        for (std::size_t i = 0; i < days->size(); ++i) {
            RecordReader entry = record.Element("days", *days, i);
            if (!entry.Found()) continue;
            DailyRecords::Day day;
            entry.Read("day", day.day, 10000101, 99991231);
            entry.Read("best", day.best, 0, kMost);
            entry.Read("tries", day.tries, 0, kMost);
            if (entry.Has("ghost")) day.ghost = ReadGhost(entry);
            entry.EndRecord();
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.day / 10000, day.day / 100 % 100, day.day % 100);
            if (DailyLane::ParseDay(text))
                daily.Keep(day);
            else
                record.Repair("days", std::to_string(day.day) + " is no date; leaving it out");
        }
    }
    record.EndRecord();
    return daily;
}

GameSettingsRecord ReadSettings(RecordReader& record) {
    GameSettingsRecord settings;
    // Version 1 lacks the language (the system's stands), version 2 the ghost (shown); one from a later game is read as
    // far as it goes, and kept aside as it was before this game writes its own over it.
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
    if (version >= 3) record.Read("ghost", settings.ghost);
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
    if (RecordReader board(store, PlayerRecords::kBoardKey); board.Found()) {
        RunBoard& runs = saved.board.emplace();
        ReadRuns(board, RunBoard::kCapacity, "best", [&runs](const RunRecord& run) { runs.Enter(run); });
    }
    if (RecordReader history(store, PlayerRecords::kHistoryKey); history.Found()) {
        RunHistory& runs = saved.history.emplace();
        ReadRuns(history, RunHistory::kCapacity, "latest", [&runs](const RunRecord& run) { runs.Add(run); });
    }
    if (RecordReader achievements(store, PlayerRecords::kAchievementsKey); achievements.Found())
        saved.achievements = ReadAchievements(achievements);
    if (RecordReader settings(store, "Settings"); settings.Found()) saved.settings = ReadSettings(settings);
    if (RecordReader daily(store, PlayerRecords::kDailyKey); daily.Found()) saved.daily = ReadDaily(daily);
    return saved;
}
