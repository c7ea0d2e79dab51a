#pragma once

// When something was set playing and whether it still plays: a piece of a given length plays
// until that much game time has passed, a looping one until it is stopped.
class Playback {
public:
    void Start(double now) {
        startedAt_ = now;
        playing_ = true;
    }
    void Stop() { playing_ = false; }

    bool IsPlaying(double now, double length, bool loop) const {
        return playing_ && (loop || now - startedAt_ < length);
    }
    // Game time since the last Start.
    double Elapsed(double now) const { return now - startedAt_; }

private:
    double startedAt_ = 0.0;
    bool playing_ = false;
};
