#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Tutorial.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// The settings screen opened from the hold screen, pressed by its buttons' names.
class SettingsScreen : public GameFixture {
protected:
    void Open() {
        RunFor(5.5f);
        Press(*scene().Find("holdLayer"), "settings");
        ASSERT_TRUE(Shown("Settings"));
    }
    void Press(const char* popup, const char* name) { Press(Popup(popup).gameObject(), name); }
    void Press(const GameObject& root, const char* name) {
        const GameObject* button = Within(root, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->ActiveInHierarchy()) << name;
        button->GetComponent<Button>()->Click();
        Tick();
    }
    ::Popup& Popup(const char* name) { return *game().UiCanvas().FindPopup(name); }
    bool Shown(const char* name) { return Popup(name).IsShown(); }
    std::string Caption(const char* name) {
        return Within(*scene().Find("Canvas"), name)->FindChild("caption")->GetComponent<Label>()->Text();
    }
    std::pair<float, float> Heard() {
        const MixLevels heard = scene().FindComponent<SoundMixer>()->Heard();
        return {heard.Group(SoundGroup::Music), heard.Group(SoundGroup::Effects)};
    }
    std::unique_ptr<SaveStore> Reread() { return std::make_unique<SaveStore>(folder.Path(), *clock); }
    // The first object of that name in the tree below `root`, depth first.
    static const GameObject* Within(const GameObject& root, const char* name) {
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            const GameObject& child = root.Child(i);
            if (child.Name() == name) return &child;
            if (const GameObject* found = Within(child, name)) return found;
        }
        return nullptr;
    }
};
}  // namespace

// Every press takes effect at once (the mix, the words on the screens) and is in the save the
// next launch reads.
TEST_F(SettingsScreen, ChangesTakeEffectAtOnceAndSurviveARelaunch) {
    Open();
    Press("Settings", "musicDown");
    Press("Settings", "musicDown");
    Press("Settings", "effectsUp");  // already full
    Press("Settings", "effectsDown");
    Press("Settings", "vibration");
    Press("Settings", "reducedMotion");
    Press("Settings", "language");
    Press("Settings", "language");
    EXPECT_EQ(Heard(), std::make_pair(0.4f, 0.9f));
    EXPECT_EQ(Caption("language"), "Français");
    EXPECT_EQ(Caption("vibration"), "Non");
    EXPECT_EQ(Caption("reducedMotion"), "Oui");
    EXPECT_EQ(Caption("hold"), "<b>MAINTENIR POUR VOLER</b>") << "the hold screen behind, at once";
    EXPECT_EQ(Caption("settings"), "Réglages");

    Relaunch();
    RunFor(0.2f);
    EXPECT_EQ(GameSettings.musicVolume, 40);
    EXPECT_EQ(GameSettings.effectsVolume, 90);
    EXPECT_FALSE(GameSettings.vibration);
    EXPECT_TRUE(GameSettings.reducedMotion);
    EXPECT_EQ(GameSettings.language, Language::French);
    EXPECT_EQ(Heard(), std::make_pair(0.4f, 0.9f));
    EXPECT_EQ(Caption("hold"), "<b>MAINTENIR POUR VOLER</b>");
}

// Until the player picks a language the system's stands, and the save says only that.
TEST_F(SettingsScreen, TheLanguageFollowsTheSystemUntilOneIsPicked) {
    device.SetLanguage("ru");
    Open();
    EXPECT_EQ(Caption("language"), "Русский");
    EXPECT_EQ(Caption("hold"), "<b>ЗАЖМИ И ЛЕТИ</b>");
    game().Saves().SaveGame();
    EXPECT_EQ(Reread()->Record("Settings")->at("language"), "system");
    Press("Settings", "language");
    EXPECT_EQ(Caption("language"), "English") << "after the last, the first";
    EXPECT_EQ(Reread()->Record("Settings")->at("language"), "en");
}

// The reset asks first; cancelled, nothing changes. Confirmed, the save holds a fresh start and
// the game goes on from it, the player's settings kept.
TEST_F(SettingsScreen, ResetAsksAndThenClearsTheProgress) {
    const int startBank = PlayerInfo.totalMoney;
    Open();
    PlayerInfo.tutorialWas = true;
    PlayerInfo.totalMoney = 1234;
    PlayerInfo.curRecord = 5000;
    Press("Settings", "musicDown");  // writes the save too
    ASSERT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 1234);

    Press("Settings", "reset");
    EXPECT_TRUE(Shown("ResetProgress"));
    Press("ResetProgress", "cancel");
    EXPECT_FALSE(Shown("ResetProgress"));
    EXPECT_EQ(PlayerInfo.totalMoney, 1234);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 1234);

    Press("Settings", "reset");
    Press("ResetProgress", "reset");
    EXPECT_FALSE(Shown("ResetProgress"));
    EXPECT_EQ(PlayerInfo.totalMoney, startBank);
    EXPECT_EQ(PlayerInfo.curRecord, 0);
    EXPECT_FALSE(PlayerInfo.tutorialWas);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), startBank);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("curRecord"), 0);
    EXPECT_EQ(Reread()->Record("Settings")->at("musicVolume"), 50);
    EXPECT_EQ(Within(*scene().Find("Canvas"), "totalCash")->GetComponent<Label>()->Text(), "1,000,000");

    Relaunch();
    RunFor(0.2f);
    EXPECT_EQ(PlayerInfo.totalMoney, startBank);
    EXPECT_EQ(GameSettings.musicVolume, 50);
}

// A reset in the middle of a session, after a lesson that got as far as the stations and a crash:
// the next run is the lesson from its first step, its score nought, and it stays the lesson.
TEST_F(SettingsScreen, AResetMidSessionStartsTheNextRunsLessonFromItsFirstStep) {
    RunFor(5.5f);
    PressHold();
    RunFor(4.0f);
    GameInfo.curSpaceMans = GameInfo.maxSpaceMans;  // a full ship: the lesson goes on to the stations
    RunFor(4.0f);
    ASSERT_FALSE(game().Level().tutorialLogick->isFirstStage);
    game().Ship().ObstacleHit(game().Ship().gameObject());  // the fatal contact, explosion and all
    RunFor(6.0f);
    ASSERT_FALSE(game().Manager().generateStarted);
    Open();
    Press("Settings", "reset");
    Press("ResetProgress", "reset");
    Popup("Settings").Hide();
    PressHold();
    RunFor(1.0f);
    EXPECT_EQ(game().Level().curStage, game().Level().tutorialLogick.get());
    EXPECT_EQ(game().Level().scoreText->Text(), "<mspace=32>0</mspace>");
    RunFor(10.0f);
    EXPECT_EQ(game().Level().curStage, game().Level().tutorialLogick.get()) << "the lesson waits for its men";
    EXPECT_TRUE(game().Level().tutorialLogick->isFirstStage);
}
