#pragma once

#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class GameEvents;
class Label;
class Popup;
class SaveManager;
struct GameSettingsRecord;

// The settings screen's controller, on its popup ("Settings"): each press changes GameSettings,
// announces it (settingsChanged, so that the mix and the language follow at once) and writes the
// save; the values shown follow. The reset asks first, in a popup of its own ("ResetProgress").
class SettingsPanel : public Component {
public:
    // Volume steps, in percent.
    static constexpr int kVolumeStep = 10;

    void OnCreate() override;

    void ChangeMusic(int steps);
    void ChangeEffects(int steps);
    void ToggleVibration();
    void ToggleReducedMotion();
    void ToggleGhost();
    void NextLanguage();
    void AskReset();
    void ConfirmReset();
    void CancelReset();

    Label* music = nullptr;
    Label* effects = nullptr;
    Label* vibration = nullptr;
    Label* ghost = nullptr;
    Label* reducedMotion = nullptr;
    Label* language = nullptr;
    Popup* confirmReset = nullptr;
    SaveManager* saves = nullptr;

private:
    void Changed();
    void Show(const GameSettingsRecord& settings);

    GameEvents* events_ = nullptr;
    std::vector<Connection> listening_;
};
