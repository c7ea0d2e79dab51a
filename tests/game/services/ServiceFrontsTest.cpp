/*
 * Checks what the leaderboard, services and share singletons answer by themselves, what the share
 * toast says, and when the share preview takes up its picture. Each test ticks the scene once
 * before it uses an `instance` pointer. The timed checks run simulated time to just short of a
 * deadline and then just past it.
 */
#include "GameFixture.hpp"
#include "game/services/CaptureScreenshot.hpp"
#include "game/services/LeaderboardManager.hpp"
#include "game/services/ServicesInitializer.hpp"
#include "game/services/ShareManager.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
class Fronts : public GameFixture {};
}  // namespace

TEST_F(Fronts, AnswerLocallyWithNoNetworkNeeded) {
    Tick();
    EXPECT_TRUE(LeaderboardManager::instance->IsInitializes());
    EXPECT_TRUE(LeaderboardManager::instance->ShowLeaderboard());
    EXPECT_FALSE(ServicesInitializer::instance->GSInit());
    network->Set(Reachability::NotReachable);
    EXPECT_FALSE(ShareManager::instance->HaveInternetConnection());
    EXPECT_TRUE(ShareManager::instance->Share());
}

// Where the picture went is said in the share toast, for a while.
TEST_F(Fronts, ASharedPictureIsToldWhereItWent) {
    Tick();
    ShareManager::instance->Share();
    ASSERT_EQ(pictures.asked, 1);
    // The test reports the result itself through the stored callback, so the way and the path in
    // the toast come from this call.
    pictures.done(PictureShare::Way::Saved, "/tmp/pictures/starlane.png");
    const GameObject* toast = scene().Find("shareToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->FindChild("message")->GetComponent<Label>()->Text(),
              "Picture saved to\n/tmp/pictures/starlane.png");
    RunFor(4.5f);
    EXPECT_EQ(scene().Find("shareToast"), nullptr);
}

TEST_F(Fronts, TheSharePreviewIsRefreshedASecondAfterEveryOpeningButTheFirst) {
    Tick();
    ShareManager& share = *ShareManager::instance;
    share.texture = "shot";
    GameObject& screen = scene().CreateObject("results");
    screen.AddComponent<CaptureScreenshot>();
    RunFor(1.5f);
    EXPECT_EQ(share.shareImage->Picture(), "");  // the first opening is ignored
    screen.SetActive(false);
    screen.SetActive(true);
    // 0.9 s and then 0.2 s more make 1.1 s, so the two checks stand on either side of the
    // one-second delay.
    RunFor(0.9f);
    EXPECT_EQ(share.shareImage->Picture(), "");
    RunFor(0.2f);
    EXPECT_EQ(share.shareImage->Picture(), "shot");
    EXPECT_TRUE(share.rootObj->ActiveSelf());
}
