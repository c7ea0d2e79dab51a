#pragma once

#include <array>

#include "platform/audio/SoundClip.hpp"

// Every sound of the game, synthesised once at start-up: short, bright cues for good things,
// low and noisy ones for bad things.
class SoundBank {
public:
    SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    const SoundClip pickup;
    const SoundClip refusal;
    const SoundClip cash;
    const SoundClip buy;
    const SoundClip bonus;
    const SoundClip crash;
    const SoundClip engineHum;
    const SoundClip boost;
    const SoundClip header;
    const std::array<SoundClip, 3> explosions;
};
