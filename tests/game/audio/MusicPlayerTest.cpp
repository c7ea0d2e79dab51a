#include <string>

#include "GameFixture.hpp"
#include "game/audio/MusicPlayer.hpp"
#include "game/core/GameEvents.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/audio/RecordingSoundOutput.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"

namespace {
// The game with a device that hears it (a recording one), as the window has: the music plays.
class Music : public GameFixture {
protected:
    void Hear() {
        auto recording = std::make_unique<RecordingSoundOutput>();
        output = recording.get();
        scene().FindComponent<SoundMixer>()->SetOutput(std::move(recording));
    }
    SoundSource& Deck(const char* name) { return *scene().Find(name)->GetComponent<SoundSource>(); }
    // The loop each playing deck plays, and its volume: "menuMusic 1".
    std::string Playing() {
        std::string playing;
        for (const char* name : {"MusicA", "MusicB"}) {
            SoundSource& deck = Deck(name);
            if (!deck.IsPlaying()) continue;
            if (!playing.empty()) playing += ", ";
            playing += deck.Clip()->Name() + " " + std::to_string(deck.Volume()).substr(0, 4);
        }
        return playing;
    }
    void Crash() {
        PlaceOnShip("obstacle");
        Tick(2);
    }
    GameEvents& events() { return *scene().FindComponent<GameEvents>(); }

    RecordingSoundOutput* output = nullptr;
};
}  // namespace

// The menu loop fades in on the hold screen; a run's first stage cross-fades to its mood as its
// header comes up (the tutorial flies in open space); a crash brings the menu loop back, under
// the crash's mix.
TEST_F(Music, FollowsTheMenusAndTheStagesCrossFading) {
    Hear();
    Tick();
    EXPECT_EQ(Playing(), "menuMusic 0.00");
    RunFor(2.0f);
    EXPECT_EQ(Playing(), "menuMusic 1.00");
    PressHold();
    RunFor(0.55f);  // the header is up
    RunFor(1.0f);
    const std::string halfway = Playing();
    EXPECT_NE(halfway.find("menuMusic"), std::string::npos) << halfway;
    EXPECT_NE(halfway.find("spaceMusic"), std::string::npos) << halfway;
    RunFor(1.5f);
    EXPECT_EQ(Playing(), "spaceMusic 1.00");
    EXPECT_EQ(scene().FindComponent<MusicPlayer>()->Mood(), MusicMood::Space);

    Crash();
    Tick();  // the crash's mix is there a hundredth of a second later
    const MixLevels heard = output->mixes.back();
    EXPECT_FLOAT_EQ(heard.Group(SoundGroup::Music), 0.35f * 0.6f) << "the crash's snapshot, at the music volume";
    RunFor(2.5f);
    EXPECT_EQ(Playing(), "menuMusic 1.00");
    for (const RecordingSoundOutput::Start& start : output->starts)
        if (start.clip->Name().find("Music") != std::string::npos) {
            EXPECT_EQ(start.group, SoundGroup::Music);
            EXPECT_TRUE(start.loop);
        }
}

TEST_F(Music, DucksUnderAnEventSoundAndComesBack) {
    Hear();
    RunFor(2.5f);
    ASSERT_EQ(Playing(), "menuMusic 1.00");
    events().cashPaid.Send();
    RunFor(0.1f);
    const MusicPlayer& music = *scene().FindComponent<MusicPlayer>();
    EXPECT_EQ(Playing(), "menuMusic " + std::to_string(music.duckGain).substr(0, 4));
    RunFor(music.duckHold + music.duckRelease);
    EXPECT_EQ(Playing(), "menuMusic 1.00");
}

// Headless, in tests and on a machine with no sound device nothing is heard: no loop is made.
TEST_F(Music, ASilentGameComposesAndPlaysNothing) {
    PressHold();
    RunFor(4.0f);
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(Deck("MusicA").Clip(), nullptr);
    EXPECT_EQ(Deck("MusicB").Clip(), nullptr);
}

TEST(MusicPlayer, EachStageHasAMood) {
    EXPECT_EQ(MusicPlayer::MoodOf("Tutorial"), MusicMood::Space);
    EXPECT_EQ(MusicPlayer::MoodOf("Space"), MusicMood::Space);
    EXPECT_EQ(MusicPlayer::MoodOf("Asters"), MusicMood::Asters);
    EXPECT_EQ(MusicPlayer::MoodOf("Warp"), MusicMood::Warp);
    EXPECT_EQ(MusicPlayer::MoodOf("Battle"), MusicMood::Battle);
}
