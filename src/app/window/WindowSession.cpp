#include "app/window/WindowSession.hpp"

#include <algorithm>
#include <utility>

#include "game/content/Game.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/Texts.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "sim/ObjectPath.hpp"

namespace {
// A window that falls behind a recording at this many seconds (a slow machine at 4x) lets the
// recording wait rather than play ever more frames without drawing one.
constexpr double kMostOwed = 0.25;
}  // namespace

WindowSession::WindowSession(Game& game, const ReplayFormat::Header& header, Options options)
    : game_(game),
      session_(game, header, options.record, std::move(options.emit)),
      buttons_(game.UiCanvas()),
      handOver_(std::move(options.handOver)) {
    if (options.replay) {
        playback_.emplace(std::move(*options.replay), options.replaySource);
    } else if (options.autopilot) {
        bot_.emplace(game, finger_, BotPlayer::Options{{}, true, false, 0.0, options.demoHoldWait, false});
    }
}

bool WindowSession::Play(double seconds, const InputSnapshot& person, bool draw) {
    if (playback_) return PlayRecording(seconds);
    const float delta = static_cast<float>(seconds);
    drawing_ = draw;
    if (bot_) {
        if (person.pointerPressed || person.keysPressed.any()) takeOver_ = true;
        // The click ends the bot's run where it is, as the end of a run's time does; the ship is
        // the person's at the hold screen that follows, on the person's own progress.
        if (takeOver_ && game_.Manager().generateStarted) session_.Act({SessionAction::Kind::Stop, {}});
        if (takeOver_ && !game_.Manager().generateStarted && game_.HoldButton().ActiveInHierarchy()) {
            bot_.reset();
            if (handOver_) handOver_();
        }
    }
    if (bot_) {
        session_.Step(*bot_, finger_, delta);
        return draw;
    }
    session_.Step(person, delta);
    if (Button* clicked = buttons_.Update(person))
        session_.Act({SessionAction::Kind::Click, ObjectPath::Of(clicked->gameObject())});
    return draw;
}

bool WindowSession::PlayRecording(double seconds) {
    if (Ended()) return false;
    owed_ = std::min(owed_ + seconds * speed_, kMostOwed * speed_ + NextDelta(0.0f));
    // Many frames may fall due at once: the front end draws the last as it stands.
    drawing_ = false;
    // A recording that ends before its session does is refused by the step past its end.
    while (!Ended() && NextDelta(0.0f) <= owed_) {
        owed_ -= NextDelta(0.0f);
        session_.Step(*playback_);
    }
    if (Ended()) {
        playback_->CheckDone();
        Finish();
    }
    return false;
}

float WindowSession::NextDelta(float step) const {
    return playback_ && !playback_->Done() ? playback_->NextDelta() : step;
}

std::string_view WindowSession::Banner() const {
    if (playback_) {
        if (Ended()) return Texts::Get(TextKey::ReplayEnd);
        // Written into a kept buffer: a frame's banner allocates nothing once warm.
        const std::string_view pattern = Texts::Get(TextKey::ReplaySpeed);
        banner_.assign(pattern);
        if (const std::size_t mark = banner_.find("{0}"); mark != std::string::npos)
            banner_.replace(mark, 3, 1, static_cast<char>('0' + speed_));
        return banner_;
    }
    if (bot_) return Texts::Get(takeOver_ ? TextKey::DemoNextRunYours : TextKey::DemoClickToPlay);
    return {};
}

void WindowSession::Finish() {
    if (finished_) return;
    finished_ = true;
    session_.Finish();
}
