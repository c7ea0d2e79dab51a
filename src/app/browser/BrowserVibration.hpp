#pragma once

#include <array>

#include "platform/core/Connection.hpp"

class GameEvents;

// In the browser build: a short buzz of the phone when the ship is lost and a shorter one when
// space men are delivered, where the device has a vibrator (navigator.vibrate; elsewhere the
// page does nothing) and the player has not turned it off (GameSettings.vibration). The desktop
// has no such thing and makes none of these.
class BrowserVibration {
public:
    explicit BrowserVibration(GameEvents& events);
    BrowserVibration(const BrowserVibration&) = delete;
    BrowserVibration& operator=(const BrowserVibration&) = delete;

private:
    static void Buzz(int milliseconds);

    std::array<Connection, 2> cues_;
};
