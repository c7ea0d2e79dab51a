#pragma once

#include <cstdint>

class SoundClip;

// What the music follows: the menus, or the mood of the stage under way.
enum class MusicMood : std::uint8_t { Menu, Space, Asters, Warp, Battle };

// Where the music player gets its loops (the game composes them): each made the first time it
// is asked for, or ahead of time one at a time, and kept for as long as the game.
class MusicLoops {
public:
    virtual ~MusicLoops() = default;

    virtual const SoundClip& Loop(MusicMood mood) = 0;
    // Makes one loop that nobody has asked for yet; false once all are made.
    virtual bool MakeNext() = 0;
};
