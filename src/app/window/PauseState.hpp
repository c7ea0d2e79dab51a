#pragma once

// Whether game time runs in the window: in play; paused (the pause screen, or the game away: the
// page hidden, the window's focus elsewhere, the phone turned on its side, the graphics lost); or
// counting 3-2-1 before play goes on, so that a thumb is back on the screen before the lane moves.
// A pause of the player's ends when they go on; one of the game's being away ends as it comes
// back, unless the player paused meanwhile. Times are the front end's seconds; no game time
// passes while anything but play shows, so a recording never sees the pause or its count.
class PauseState {
public:
    static constexpr double kCountdownSeconds = 3.0;
    enum class Phase { Playing, Paused, CountingDown };

    // The player pauses (the pause button, Esc or P).
    void Pause();
    // The game goes away for a reason it will come back from; reasons add up, one at a time each.
    void Away(unsigned reason);
    // That reason is over: play counts down to go on once no reason is left and the player had
    // not paused meanwhile.
    void Back(unsigned reason, double now);
    // The player goes on from the pause screen: the count starts (nothing while still away).
    void GoOn(double now);
    // A count under way ends at once: for a pause the player never saw.
    void SkipCount();
    // Ends the count when it is due.
    void Update(double now);

    Phase Current() const { return phase_; }
    bool Playing() const { return phase_ == Phase::Playing; }
    // Whether the pause screen is the player's to leave (and not the game's, away).
    bool PausedByPlayer() const { return phase_ == Phase::Paused && byPlayer_; }
    bool IsAway() const { return away_ != 0; }
    // 3, 2 or 1 while counting down, else 0.
    int Count(double now) const;

private:
    void StartCount(double now);

    Phase phase_ = Phase::Playing;
    bool byPlayer_ = false;
    unsigned away_ = 0;  // a bit per reason
    double countEnds_ = 0.0;
};
