#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"

class ProgressIndicator;
class SoundSource;

// The ship's visual model: the engine pieces of the bought upgrade levels, the engine flames
// that switch and stretch with the steering, the engine hum and boost volumes, and the
// power-up visuals with their progress indicators. It holds no game rules; the steering, the
// run control, the power-ups and the ship upgrades drive it.
class ModelControls : public Component {
public:
    // One engine flame; its local y scale is its length.
    class Flame {
    public:
        // Maps value in [min, max] linearly onto [StartScaleY, maxMult], unclamped.
        void ChangeScale(float value, float min, float max);

        float maxMult = 2.0f;
        bool isLeft = false;
        GameObject* FlameGo = nullptr;
        float StartScaleY = 1.0f;
    };

    // The pieces of one engine, one list per upgrade level 1 to 3.
    class Part {
    public:
        // Shows the pieces of level num alone; any other level hides them all.
        void Enable(int num);

        std::string name;
        std::vector<GameObject*> objects1;
        std::vector<GameObject*> objects2;
        std::vector<GameObject*> objects3;
    };

    void OnCreate() override;

    // Engine 0 is the main engine, 1 the side engines; type is the upgrade level.
    void SetupEngines(int engine, int type);
    void EnableMainFlames();
    void DisableMainFlames();
    void EnableBackFlames();
    void DisableBackFlames();
    void EnableLeftSideFlames();
    void EnableRightSideFlames();
    void DisableSideFlames();
    // value, min and max are the approach rate and its range.
    void ChangeMainFlames(float value, float min, float max);
    void ChangeBackFlames(float value, float min, float max);
    void ChangeSideFlames(float value, float min, float max);
    // delta: the ship's speed in world units per second.
    void MovementVelocity(float delta);
    // On: the visual shows and the indicator fills over dur seconds. Off: both go at once.
    void SetShield(bool what, float dur);
    void SetMagnet(bool what, float dur);
    void SetScoreMult(bool what, float dur);

    std::vector<Part> parts;
    std::vector<Flame> mainFlames;
    std::vector<Flame> backFlames;
    std::vector<Flame> sideFlames;
    GameObject* shield = nullptr;
    GameObject* magnet = nullptr;
    ProgressIndicator* shieldProgressor = nullptr;
    ProgressIndicator* magnetProgressor = nullptr;
    ProgressIndicator* scoreMultProgressor = nullptr;
    bool mainFlamesEnabled = false;
    bool backFlamesEnabled = false;
    bool sideLeftFlamesEnabled = false;
    bool sideRightFlamesEnabled = false;
    SoundSource* ASEngine = nullptr;
    float engineMaxVolume = 0.3f;
    SoundSource* ASBoost = nullptr;
    float boostMaxVolume = 0.3f;

private:
    static void ShowFlames(std::vector<Flame>& flames, bool on);
    static void ScaleFlames(std::vector<Flame>& flames, float value, float min, float max);
    static void SetPowerUp(ProgressIndicator& progressor, GameObject* visual, bool what, float dur);
};
