#pragma once

#include "platform/scene/Component.hpp"

class Popup;

// The in-game reconnect popups ("ReconnectIC", "ReconnectGS"): they close once the network or
// the game services are back.
class Popup2 : public Component {
public:
    void OnCreate() override;

    void Reconnect();
    void ReconnectIC();

    Popup* popup = nullptr;
};
