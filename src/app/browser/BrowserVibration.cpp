#include "app/browser/BrowserVibration.hpp"

#include <emscripten/emscripten.h>

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"

namespace {
constexpr int kCrashMs = 90;
constexpr int kDeliveryMs = 30;
}  // namespace

BrowserVibration::BrowserVibration(GameEvents& events)
    : cues_{events.shipLost.Connect([] { Buzz(kCrashMs); }),
            events.spaceMansDelivered.Connect([](int, int) { Buzz(kDeliveryMs); })} {}

void BrowserVibration::Buzz(int milliseconds) {
    if (!GameSettings.vibration) return;
    // Browsers without the call (desktop ones, iOS) have no navigator.vibrate; a page that has had
    // no touch yet is refused it, silently.
    EM_ASM(
        {
            try {
                if (typeof navigator == 'object' && navigator.vibrate) navigator.vibrate($0);
            } catch (error) {
                // No buzz is all that is lost.
            }
        },
        milliseconds);
}
