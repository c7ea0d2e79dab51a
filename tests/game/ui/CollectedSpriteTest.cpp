/*
 * Checks the fade of a collected notice in both forms, as a sprite and as a label. The fixture
 * builds one hidden object with the face under test, and the tests show it, run frames and read
 * the colour back through Color(). Only alpha may change while it fades, and hiding must leave the
 * colour opaque for the next showing.
 */
#include "UiScene.hpp"
#include "game/ui/CollectedSprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
constexpr glm::vec4 kOpaque{0.2f, 0.4f, 0.6f, 1.0f};

enum class Face { Sprite, Label };

// One notice, hidden, of either face, fading at 2 alpha a second: 0.25 a frame.
class Notice : public UiScene, public ::testing::WithParamInterface<Face> {
protected:
    Notice() {
        notice.SetActive(false);
        if (GetParam() == Face::Sprite)
            notice.AddComponent<SpriteRenderer>().SetColor(kOpaque);
        else
            notice.AddComponent<Label>().SetColor(kOpaque);
        notice.AddComponent<CollectedSprite>().disapearAlphaStep = 2.0f;
    }
    glm::vec4 Color() const {
        if (auto* sprite = notice.GetComponent<SpriteRenderer>()) return sprite->Color();
        return notice.GetComponent<Label>()->Color();
    }

    GameObject& notice = scene.CreateObject("notice");
};
}  // namespace

TEST_P(Notice, FadesOutThenHidesItselfAndIsOpaqueWhenShownAgain) {
    notice.SetActive(true);
    Tick(4);  // 0.5 s
    EXPECT_EQ(Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_TRUE(notice.ActiveSelf());
    // Alpha is already 0 after the fourth frame; it takes this fifth one to hide the object and
    // restore the colour.
    Tick();
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_EQ(Color(), kOpaque);
    notice.SetActive(true);
    Tick();
    EXPECT_EQ(Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.75f));
}

TEST_P(Notice, HiddenBeforeItsFirstFrameItKeepsItsColour) {
    notice.SetActive(true);
    notice.SetActive(false);  // its screen went away at once
    EXPECT_EQ(Color(), kOpaque);
    notice.SetActive(true);
    Tick();
    EXPECT_EQ(Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.75f));
    // Alpha stands at 0.75, so three of these frames bring it to 0 and the fourth hides the
    // notice.
    Tick(4);
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_EQ(Color(), kOpaque);
}

INSTANTIATE_TEST_SUITE_P(Faces, Notice, ::testing::Values(Face::Sprite, Face::Label),
                         [](const auto& face) { return face.param == Face::Sprite ? "Sprite" : "Label"; });
