/*
 * Works out each frame which lesson text fits the run, and touches the box and the label only when
 * that choice or its wording has changed. The steering text goes by the time since the run began,
 * the later ones by how many men are aboard.
 */
#include "game/ui/LessonPrompt.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Tutorial.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

void LessonPrompt::OnStart() { gm_ = scene().FindComponent<GameMngr>(); }

void LessonPrompt::FrameStep() {
    const LevelGeneration* level = LevelGeneration::instance;
    const bool flying = gm_ && gm_->generateStarted;
    // Back to -1 between runs, so that the next run stamps its own start.
    if (!flying) runStart_ = -1.0f;
    if (flying && runStart_ < 0.0f) runStart_ = Time().Now();
    int key = -1;
    if (flying && level && level->curStage == level->tutorialLogick.get()) {
        const LevelGeneration::Tutorial& lesson = *level->tutorialLogick;
        // With room for 3 men, the first stage says pick up at 0 to 2 aboard and deliver at 3. In
        // a later lesson stage one man is enough for deliver, and none leaves the key at -1, which
        // hides the box.
        if (Time().Now() - runStart_ < steerSeconds)
            key = static_cast<int>(TextKey::LessonSteer);
        else if (lesson.isFirstStage)
            key = static_cast<int>(GameInfo.curSpaceMans < GameInfo.maxSpaceMans ? TextKey::LessonPickUp
                                                                                 : TextKey::LessonDeliver);
        else if (GameInfo.curSpaceMans > 0)
            key = static_cast<int>(TextKey::LessonDeliver);
    }
    // The wording is compared as well as the key: after a change of language the key is the same,
    // but the label must be written again.
    if (key == shown_ && (key < 0 || !text || text->Text() == Texts::Get(static_cast<TextKey>(key)))) return;
    shown_ = key;
    if (box) box->SetActive(key >= 0);
    if (key >= 0 && text) text->SetText(Texts::Get(static_cast<TextKey>(key)));
}
