#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/scene/Scene.hpp"

class Canvas;
class Device;
class GameMngr;
class LaneTemplates;
class LevelGeneration;
class MusicBank;
class Palette;
class PictureShare;
class PlayerControl;
class SaveManager;
class SaveStore;
class SoundBank;
class StageTemplates;
class DirectionalLight;
class TutorialMarks;
class UIManager;

// What the game takes from the machine it runs on.
struct GameServices {
    Device& device;
    SaveStore& store;
    bool developerKeys = false;        // the C and S save keys
    int poolScale = 1;                 // every pool this many times larger (benchmarks); the lane is the same
    int firstStage = -1;               // every run begins with this stage of LevelGeneration::kRunStages; -1: drawn
    PictureShare* pictures = nullptr;  // how the Share button shares the screen; none: it cannot
};

// The whole game: its content (materials, sounds, music, templates) and the scene built from it, with
// managers, lane holders and pools, the ship, the camera and light, and the HUD. The content is
// declared first so that it outlives every object of the scene that points into it.
class Game {
public:
    Game(const GameServices& services, std::uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Scene& scene() { return scene_; }
    LevelGeneration& Level() const { return *level_; }
    GameMngr& Manager() const { return *manager_; }
    PlayerControl& Ship() const { return *ship_; }
    UIManager& Ui() const { return *hud_; }
    SaveManager& Saves() const { return *saves_; }
    Canvas& UiCanvas() const { return *canvas_; }
    GameObject& HoldButton() const { return *holdButton_; }

private:
    void BuildLane(GameObject& managers);
    void BuildShip();
    DirectionalLight& BuildView();

    std::unique_ptr<Palette> palette_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<MusicBank> music_;
    std::unique_ptr<LaneTemplates> templates_;
    std::unique_ptr<StageTemplates> stageTemplates_;
    std::unique_ptr<TutorialMarks> marks_;
    Scene scene_;
    LevelGeneration* level_ = nullptr;
    GameMngr* manager_ = nullptr;
    PlayerControl* ship_ = nullptr;
    UIManager* hud_ = nullptr;
    SaveManager* saves_ = nullptr;
    Canvas* canvas_ = nullptr;
    GameObject* holdButton_ = nullptr;
    int poolScale_ = 1;
    // What content wires between the game's events and the pieces that show them.
    std::vector<Connection> wiring_;
};
