#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/audio/MusicLoops.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class SoundMixer;
class SoundSource;

// The music under the game: the menu loop on the hold screen and in the shop, a loop for the mood
// of each stage from the moment its header comes up, and the menu loop again after a crash. A
// change of loop cross-fades between two sources; the music ducks for a moment under each
// event sound. It plays in the mixer's music group, so the snapshots and the player's music
// volume act on it. Nothing is heard through a silent output (headless runs, tests without a
// device), so nothing is composed or played there: the loops are made from the first frame
// with a real output on, the one asked for first and then one more a frame.
class MusicPlayer : public Component {
public:
    // Set before the object is activated; not owned.
    MusicLoops* loops = nullptr;
    float crossfadeSeconds = 2.0f;
    // Under an event sound the music drops to this gain within duckAttack seconds, stays there
    // for duckHold after the last cue and comes back within duckRelease.
    float duckGain = 0.5f;
    float duckAttack = 0.04f;
    float duckHold = 0.3f;
    float duckRelease = 0.6f;

    // The mood of the stage named as Stage::Name gives it; the tutorial flies through open space.
    static MusicMood MoodOf(std::string_view stage);

    void OnCreate() override;
    void FrameStep() override;

    // The mood playing, or fading in.
    MusicMood Mood() const { return mood_; }

private:
    void Follow(MusicMood mood);
    void Start();
    void Duck() { duckLeft_ = duckHold; }
    void Listen();
    bool Heard() const;

    SoundMixer* mixer_ = nullptr;
    std::array<SoundSource*, 2> decks_{};
    std::size_t front_ = 0;   // the deck of the current mood; the other fades out
    float fade_ = 1.0f;       // of the cross-fade, 0 to 1
    float backLevel_ = 0.0f;  // the fading deck's level when the fade began
    float duck_ = 1.0f;
    float duckLeft_ = 0.0f;
    MusicMood mood_ = MusicMood::Menu;
    bool started_ = false;
    std::vector<Connection> cues_;
};
