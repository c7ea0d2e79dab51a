/*
 * Asks the share manager for a new capture one second after each activation except the first.
 */
#include "game/services/CaptureScreenshot.hpp"

#include "game/services/ShareManager.hpp"

void CaptureScreenshot::OnActivate() {
    if (first) {
        first = false;
        return;
    }
    Schedule("Capture", 1.0f, [this] { Capture(); });
}

void CaptureScreenshot::Capture() {
    if (ShareManager::instance) ShareManager::instance->Capture();
}
