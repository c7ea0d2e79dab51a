#pragma once

class Device;
class GameObject;
class Toast;
struct PlayerRecords;

// The player's record screens, each opaque over the whole canvas with a Back button: the best
// runs (leaderboard), the achievements, and the stats with a chart of the latest runs; the Stats
// button at the end of the hold screen's service buttons; and two toasts: an earned achievement's
// under the run's seats, clear of the score, and where a shared picture went, mid-screen.
struct RecordScreens {
    struct Places {
        GameObject& layer;           // above the shop, below the popups
        GameObject& serviceButtons;  // the hold screen's row
        GameObject& canvas;          // for the toasts, over the screens
    };

    static RecordScreens Build(const Places& places, const PlayerRecords& records, const Device& device);

    GameObject* leaderboard = nullptr;
    GameObject* achievements = nullptr;
    GameObject* stats = nullptr;
    Toast* achievementToast = nullptr;
    Toast* shareToast = nullptr;
};
