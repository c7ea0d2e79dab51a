/*
 * Hands the screen picture to PictureShare and reports the outcome as a game event carrying a text
 * key. Separately, Capture refreshes the preview image in a task that spans the end of a frame.
 */
#include "game/services/ShareManager.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/PictureShare.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
TextKey Told(PictureShare::Way way) {
    switch (way) {
        case PictureShare::Way::Saved:
            return TextKey::PictureSaved;
        case PictureShare::Way::NotSaved:
            return TextKey::PictureNotSaved;
        case PictureShare::Way::ShareSheet:
            return TextKey::PictureShareSheet;
        case PictureShare::Way::Downloaded:
            return TextKey::PictureDownloaded;
    }
    // Reached only by a value outside the listed ways, which is told as not saved.
    return TextKey::PictureNotSaved;
}
}  // namespace

void ShareManager::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
}

void ShareManager::OnStart() { rootObj = shareImage->gameObject().Parent(); }

bool ShareManager::HaveInternetConnection() const { return device->Network() != Reachability::NotReachable; }

bool ShareManager::Share() {
    if (!pictures) return false;
    ShareFunction();
    return true;
}

void ShareManager::ShareFunction() {
    // Copies the events pointer instead of capturing `this`, so the callback does not depend on
    // the manager still existing.
    pictures->ShareNextPicture([events = events_](PictureShare::Way way, std::string_view place) {
        if (events) events->pictureShared.Send(Told(way), place);
    });
}

void ShareManager::Capture() { StartTask(CaptureCor()); }

Task ShareManager::CaptureCor() {
    // The preview's parent is hidden until the frame ends, so that frame is drawn without it, and
    // it returns with the new picture already set.
    rootObj->SetActive(false);
    co_await EndOfFrame{};
    shareImage->SetPicture(texture);
    rootObj->SetActive(true);
}
