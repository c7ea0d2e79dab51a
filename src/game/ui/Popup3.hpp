#pragma once

#include "platform/scene/Component.hpp"

class Popup;

// The start-up reconnect popup ("StartReconnect"): retry the game services or play offline.
class Popup3 : public Component {
public:
    void OnCreate() override;

    void Reconnect();
    void PlayOffline();

    Popup* popup = nullptr;

private:
    void SendGameLoaded();
};
