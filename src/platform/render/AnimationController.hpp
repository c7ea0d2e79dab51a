#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"

// Which named animation state an object is in ("Doors_open", "Idle2") and since when; the
// front end poses the object from the two. The first state added is the one it starts in.
// States stay as they are while the object is inactive, unless it restarts on enable.
class AnimationController : public Component {
public:
    void AddState(std::string name);

    // Enters the state from its start, also when already in it. An unknown name is logged and
    // changes nothing.
    void Play(std::string_view state);
    // Empty before any state is added.
    const std::string& CurrentState() const;
    // Game time since the current state was entered.
    float TimeInState() const;

    // When on, each activation of the object enters the current state again from its start, as
    // a popup that animates its opening every time it opens.
    void SetRestartOnEnable(bool on) { restartOnEnable_ = on; }
    void OnActivate() override;

private:
    std::vector<std::string> states_;
    std::size_t current_ = 0;
    double enteredAt_ = 0.0;
    bool restartOnEnable_ = false;
};
