/*
 * Checks how ManCollected shares a fixed pool of hidden child labels among cash notices.
 * ShowSprite takes the first child that is off, writes the amount and switches it on; when no
 * child is free, the notice is dropped. With CollectedSprite attached, a child fades, hides itself
 * and so becomes free again.
 */
#include <vector>

#include "UiScene.hpp"
#include "game/ui/CollectedSprite.hpp"
#include "game/ui/ManCollected.hpp"

namespace {
constexpr const char* kCash25 = "<mspace=9><b><i>+</b></i>25<b><i></mspace><mspace=13>$";

// A pool of hidden label notices under one ManCollected.
class Notices : public UiScene {
protected:
    void Fill(int count, bool fading) {
        for (int i = 0; i < count; ++i) {
            Label& label = HiddenLabel("notice", &pool.gameObject());
            if (fading) label.gameObject().AddComponent<CollectedSprite>();  // gone after 1 s
            labels.push_back(&label);
        }
    }
    bool Shown(int i) const { return labels[static_cast<std::size_t>(i)]->gameObject().ActiveSelf(); }
    const std::string& TextOf(int i) const { return labels[static_cast<std::size_t>(i)]->Text(); }

    ManCollected& pool = scene.CreateObject("pool").AddComponent<ManCollected>();
    std::vector<Label*> labels;
};
}  // namespace

TEST_F(Notices, ACashNoticeTakesTheFirstFreeChildAndLeavesTheRest) {
    Fill(3, false);
    labels[0]->gameObject().SetActive(true);
    pool.ShowSprite(25);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(TextOf(1), kCash25);
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(TextOf(2), "");
    EXPECT_EQ(TextOf(0), "");
}

TEST_F(Notices, ABusyPoolDropsTheNoticeAndAFadedOneIsUsedAgain) {
    Fill(2, true);
    pool.ShowSprite(5);
    Tick(4);  // 0.5 s
    // Called without an amount, it takes the second child and leaves its text empty.
    pool.ShowSprite();
    pool.ShowSprite(25);  // both are fading: dropped
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_EQ(TextOf(1), "");
    // The first notice has then run nine frames of 0.125 s, eight to reach alpha 0 and one to
    // hide; the second has run five.
    Tick(5);  // the first has faded out and hidden itself, the second still fades
    ASSERT_FALSE(Shown(0));
    ASSERT_TRUE(Shown(1));
    pool.ShowSprite(25);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(TextOf(0), kCash25);
    EXPECT_EQ(labels[0]->Color().a, 1.0f);
}
