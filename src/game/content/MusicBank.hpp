#pragma once

#include <array>
#include <optional>

#include "game/audio/MusicLoops.hpp"
#include "platform/audio/SoundClip.hpp"

// The game's music, composed by code: a calm loop for the menus and one for each mood of the
// stages (open space, the asteroid field, the warp, the battle). Each is a few bars long and
// repeats without a seam: notes that ring past the end sound on over its start. Composed with
// its own fixed-seed numbers, so it is the same in every build and the game's random source is
// never drawn from. A loop is composed when first asked for (a few milliseconds each).
class MusicBank final : public MusicLoops {
public:
    static constexpr int kMoods = 5;
    // The loudest sample of every loop, leaving the effects room above it.
    static constexpr float kPeak = 0.35f;

    MusicBank() = default;
    MusicBank(const MusicBank&) = delete;
    MusicBank& operator=(const MusicBank&) = delete;

    const SoundClip& Loop(MusicMood mood) override;
    bool MakeNext() override;

private:
    std::array<std::optional<SoundClip>, kMoods> loops_;
};
