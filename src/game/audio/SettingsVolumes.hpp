#pragma once

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class SoundMixer;
struct GameSettingsRecord;

// The player's music and effects volumes on the mixer's groups, as the settings stand each time
// they change (and at start-up, once the save has been read). Finds the events and the mixer in
// the scene when it is created.
class SettingsVolumes : public Component {
public:
    void OnCreate() override;

private:
    void Apply(const GameSettingsRecord& settings);

    SoundMixer* mixer_ = nullptr;
    Connection settingsChanged_;
};
