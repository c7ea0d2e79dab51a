#pragma once

// What one run came to once its cash is banked: the figures the player's records keep.
struct RunOutcome {
    int score = 0;
    int cash = 0;     // banked, doubled when the player doubled it
    int seconds = 0;  // from the hold button to the crash
};
