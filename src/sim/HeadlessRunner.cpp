#include "sim/HeadlessRunner.hpp"

#include <memory>
#include <optional>

#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/DailyLane.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveFolderMedium.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/BotPlayer.hpp"
#include "sim/ReplayPlayback.hpp"
#include "sim/ReplayReader.hpp"
#include "sim/Session.hpp"

std::string HeadlessRunner::Run() {
    std::string lines;
    Run([&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; });
    return lines;
}

void HeadlessRunner::Run(const std::function<void(const std::string&)>& emit) {
    std::optional<ReplayPlayback> replay;
    if (recording_)
        replay.emplace(std::move(*recording_), source_);
    else if (!options_.replay.empty())
        replay.emplace(ReplayReader::Load(options_.replay), options_.replay.string());
    const ReplayFormat::Header header =
        replay ? replay->Header()
               : ReplayFormat::Header{
                     options_.daily.empty() ? options_.seed : DailyLane::Seed(*DailyLane::ParseDay(options_.daily)),
                     options_.runs,
                     false,
                     options_.seconds,
                     options_.stage,
                     ScreenSize{},
                     options_.daily};

    ScratchFolder scratch;
    const bool fresh = options_.saveDir.empty() || replay || !options_.record.empty() || !header.lane.empty();
    Device device;
    Session::KeepToOneDate(device);
    // The player's folder is locked, so that a window on it and this run never write over each
    // other; a run on a held folder would play without saving, which is no use headless.
    SaveStore store(std::make_unique<SaveFolderMedium>(
        fresh ? scratch.Path() : options_.saveDir,
        fresh ? SaveFolderMedium::Sharing::Unlocked : SaveFolderMedium::Sharing::Locked));
    if (store.Ownership() != SaveStore::Owner::ThisGame)
        throw Refused("the save folder " + options_.saveDir.string() +
                      " is in use by another Starlane; close it first, or choose another --save-dir");
    // Every session starts as a program start does: records at their defaults, then the save.
    GameSession launch;
    // The daily lane is everyone's: the stock ship of a fresh save, past the tutorial.
    if (!header.lane.empty()) PlayerInfo.tutorialWas = true;
    Game& game = launch.Start({device, store, false, 1, header.stage}, header.seed);
    game.scene().SetScreen(header.screen);
    Session session(game, header, options_.record, emit);
    ScriptedInput finger;
    std::optional<BotPlayer> bot;
    if (!replay)
        bot.emplace(game, finger,
                    BotPlayer::Options{options_.steer, options_.autopilot, options_.shop,
                                       header.runs > 0 ? header.seconds : 0.0, 0.0, !header.lane.empty()});

    while (replay ? !session.Over(*replay) : !session.Over()) {
        if (replay)
            session.Step(*replay);
        else
            session.Step(*bot, finger, kFrameDelta);
    }
    if (replay) replay->CheckDone();
    session.Finish();
}
