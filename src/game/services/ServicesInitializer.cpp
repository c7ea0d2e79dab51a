/*
 * Finds the scene's save manager and loads the game during creation; the assert demands that one
 * exists.
 */
#include "game/services/ServicesInitializer.hpp"

#include <cassert>

#include "game/save/SaveManager.hpp"
#include "platform/scene/Scene.hpp"

void ServicesInitializer::OnCreate() {
    instance = this;
    saveManager = scene().FindComponent<SaveManager>();
    assert(saveManager && "the start-up needs a save manager in the scene");
    saveManager->LoadGame();
}
