/*
 * Checks the service singletons inside a running game: the leaderboard and services calls answer
 * false, while sharing succeeds or fails with the reachability the test sets on the network. The
 * last test follows the share preview, which takes its picture only some time after a screen is
 * reopened.
 */
#include "GameFixture.hpp"
#include "game/services/CaptureScreenshot.hpp"
#include "game/services/LeaderboardManager.hpp"
#include "game/services/ServicesInitializer.hpp"
#include "game/services/ShareManager.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
class Fronts : public GameFixture {};
}  // namespace

TEST_F(Fronts, AnswerWithTheirFixedResults) {
    Tick();
    EXPECT_FALSE(LeaderboardManager::instance->ShowLeaderboard());
    EXPECT_FALSE(LeaderboardManager::instance->IsInitializes());
    EXPECT_FALSE(ServicesInitializer::instance->GSInit());
    EXPECT_TRUE(ShareManager::instance->Share());
    network->Set(Reachability::NotReachable);
    EXPECT_FALSE(ShareManager::instance->Share());
    EXPECT_FALSE(ShareManager::instance->HaveInternetConnection());
}

TEST_F(Fronts, TheSharePreviewIsRefreshedASecondAfterEveryOpeningButTheFirst) {
    Tick();
    ShareManager& share = *ShareManager::instance;
    share.texture = "shot";
    GameObject& screen = scene().CreateObject("results");
    screen.AddComponent<CaptureScreenshot>();
    // Outlasts the one-second delay, so an empty picture means the opening was ignored, not that
    // its refresh is still waiting.
    RunFor(1.5f);
    EXPECT_EQ(share.shareImage->Picture(), "");  // the first opening is ignored
    screen.SetActive(false);
    screen.SetActive(true);
    // Together with the next run this brackets the delay: 0.9 s is too early, 1.1 s is past it.
    RunFor(0.9f);
    EXPECT_EQ(share.shareImage->Picture(), "");
    RunFor(0.2f);
    EXPECT_EQ(share.shareImage->Picture(), "shot");
    EXPECT_TRUE(share.rootObj->ActiveSelf());
}
