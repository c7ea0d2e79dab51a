#pragma once

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Device;
class GameEvents;
struct GameSettingsRecord;

// The texts in the language the settings choose (the system's until the player picks one), as
// they stand each time they change; a change of language is announced (languageChanged) so that
// whatever shows a text writes it again.
class SettingsLanguage : public Component {
public:
    void OnCreate() override;

    // Set before the object is activated: the system's language comes from it.
    const Device* device = nullptr;

private:
    void Apply(const GameSettingsRecord& settings);

    GameEvents* events_ = nullptr;
    Connection settingsChanged_;
};
