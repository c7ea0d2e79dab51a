#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "FixedGlyphs.hpp"
#include "app/text/Atlas.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/ui/UiDrawList.hpp"
#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
constexpr float kDelta = 1.0f / 60.0f;

// The whole game on a fresh save, every run beginning in the asteroid field, drawn as the
// window draws its UI.
class AlertBar : public ::testing::Test {
protected:
    AlertBar() {
        GameInfo = GameInfoRecord{};
        PlayerInfo = PlayerInfoRecord{};
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        game.scene().SetInputSource(std::move(scripted));
    }

    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDelta + 0.5f); ++i) game.scene().Tick(kDelta);
    }
    // The quads the alert bar draws: its track and its fill both start at its corner.
    long BarQuads() {
        const PixelRect bar = game.scene().Find("asteroidAlert")->GetComponent<ElementRect>()->ScreenRect();
        list.Clear();
        list.AddCanvas(game.UiCanvas());
        return std::count_if(list.Quads().begin(), list.Quads().end(),
                             [&](const UiQuad& quad) { return quad.mode == UiMode::Box && quad.min == bar.min; });
    }

    ScratchFolder folder;
    Device device;
    SaveStore store{folder.Path()};
    Game game{GameServices{device, store, false, 1, *LevelGeneration::RunStageNamed("Asters")}, 1};
    ScriptedInput* input = nullptr;
    Atlas atlas{256, 256};
    PictureBook pictures{atlas};
    FixedGlyphs glyphs;
    UiDrawList list{pictures, &glyphs};
};
}  // namespace

// The bar says something only during the asteroid stage's warning and as it empties after;
// before it (the load screen, the hold screen) and once it has emptied, not even its track shows.
TEST_F(AlertBar, ShowsOnlyWhileTheAsteroidWarningHasSomethingToSay) {
    EXPECT_EQ(BarQuads(), 0) << "the load screen";
    RunFor(5.5f);
    EXPECT_EQ(BarQuads(), 0) << "the hold screen";
    input->SetPointer(true, game.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    RunFor(kDelta);
    input->ReleasePointer();
    RunFor(6.0f);  // past the stage's header, before the first asteroid flies: the warning
    EXPECT_EQ(BarQuads(), 2) << "the warning: track and fill";
    game.Manager().StopGame();
    RunFor(1.0f);
    EXPECT_GT(BarQuads(), 0) << "emptying";
    RunFor(10.0f);
    EXPECT_EQ(BarQuads(), 0) << "empty again, on the hold screen";
}
