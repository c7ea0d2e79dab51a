#pragma once

#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class AnimationController;
class Canvas;
class ProgressIndicator;

// Switches the screens as the UI events say: the load screen from the start until "GameLoaded",
// then the hold screen; the run HUD from "Game" (also when the player starts a run while the
// first load screen still shows); the load screen again on "LoadScreen"; the run results over the
// hold screen on "ShowRunStats", until their button closes them or the next run starts. The load
// bar fills over the wait the game is known to take. Listens from its creation on.
class ScreenFlow : public Component {
public:
    enum class Screen { Loading, Hold, Run, Results };

    static inline ScreenFlow* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    Screen Current() const { return current_; }
    // The results' button: back to the plain hold screen.
    void CloseResults();

    Canvas* canvas = nullptr;
    GameObject* loadScreen = nullptr;
    // Plays "Open" on the load screen after a crash: it comes over the lane a moment late, so that
    // the explosion is seen; the screen is there for the game at once all the same.
    AnimationController* loadOpening = nullptr;
    ProgressIndicator* loadBar = nullptr;
    std::vector<GameObject*> holdScreen;
    GameObject* title = nullptr;  // on the plain hold screen only: the results take its place
    std::vector<GameObject*> runHud;
    GameObject* results = nullptr;
    float startLoadSeconds = 5.0f;    // the save manager leaves the first load screen after 5 s
    float restartLoadSeconds = 2.0f;  // the run controller restarts 2 s after "LoadScreen"

private:
    void Show(Screen screen);
    void Load(float seconds);

    Screen current_ = Screen::Loading;
    bool starting_ = true;  // the first load screen, which only "GameLoaded" or a run ends
    std::vector<Connection> listening_;
};
