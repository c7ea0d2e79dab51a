#pragma once

#include <string_view>

#include "game/core/RunOutcome.hpp"
#include "game/core/Texts.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

struct GameSettingsRecord;

// What happened in the game, for whoever shows it, sounds it or keeps it: the pieces of a run
// raise these events without knowing who listens (the HUD, the pickup notices, the sounds, the
// save). One per scene, added to the managers before anything else; pieces look it up when they
// are created (lane objects when they are pooled). A scene without it plays on, unheard.
class GameEvents : public Component {
public:
    // The player's bank changed: its new total. The run's cash changed: what the run holds now.
    Signal<int> cashChanged;
    Signal<int> runCashChanged;
    // The ship took on or dropped off space men: how many are aboard now.
    Signal<int> spaceMansChanged;
    // The shown score multiplier or its bonus colour changed: the multiplier, and whether the
    // power-up that doubles it runs.
    Signal<int, bool> visibleMultChanged;
    // The stage header comes up with the stage's title, and goes again.
    Signal<std::string_view> stageHeaderShown;
    Signal<> stageHeaderHidden;
    // The ship picked a space man up, had no seat for one, or was awarded cash (the amount).
    Signal<> spaceManPicked;
    Signal<> spaceManRefused;
    Signal<int> cashAwarded;
    // The ship set `men` space men down at a station, which paid `cash` for them (the stage's
    // multiplier in).
    Signal<int, int> spaceMansDelivered;
    // Moments with a sound of their own: cash paid out (a station's fare, a stage's bonus, a
    // reward), a power-up picked, an upgrade bought, the ship lost.
    Signal<> cashPaid;
    Signal<> bonusPicked;
    Signal<> upgradeBought;
    Signal<> shipLost;
    // A daily-cash video was offered but not watched to the end: nothing is paid.
    Signal<> dailyAdSkipped;
    // A stage begins: its header comes up. The stage's own name, as Stage::Name gives it.
    Signal<std::string_view> stageBegun;
    // The player's settings changed (and at start-up, once the save has been read): the mix and
    // the rest should follow them.
    Signal<const GameSettingsRecord&> settingsChanged;
    // The texts' language changed (Texts::Current): whatever shows a text writes it again.
    Signal<> languageChanged;
    // A run began at the hold button; its score grew to a new whole number of points.
    Signal<> runStarted;
    Signal<int> scoreChanged;
    // The shield took a contact that would have ended the run.
    Signal<> shieldSaved;
    // The run is over and its cash banked (or not): what it came to.
    Signal<const RunOutcome&> runSettled;
    // The player earned an achievement (its index in AchievementList); a picture was shared, or
    // could not be: what to tell the player, a text with "{0}" for `place` (a file, a folder).
    Signal<int> achievementUnlocked;
    Signal<TextKey, std::string_view> pictureShared;
    // The progress could not be saved, or is not saved here (another game holds the save): what
    // to tell the player, a text with "{0}" for `why`.
    Signal<TextKey, std::string_view> saveTrouble;
    // The player's lasting progress changed (a run settled, a purchase, a reward, a setting): the
    // one way to ask for a save, which follows at once.
    Signal<> progressChanged;
};
