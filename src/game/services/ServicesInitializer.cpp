#include "game/services/ServicesInitializer.hpp"

#include "game/save/SaveManager.hpp"
#include "platform/scene/Scene.hpp"

void ServicesInitializer::OnCreate() {
    instance = this;
    saveManager = scene().FindComponent<SaveManager>();
    saveManager->LoadGame();
}
