/*
 * Gates sharing on the network and refreshes the preview picture. The shareImage must be set
 * before OnStart, which takes its parent as the object to hide.
 */
#include "game/services/ShareManager.hpp"

#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RawImage.hpp"

void ShareManager::OnStart() { rootObj = shareImage->gameObject().Parent(); }

bool ShareManager::HaveInternetConnection() const { return device->Network() != Reachability::NotReachable; }

bool ShareManager::Share() {
    if (!HaveInternetConnection()) return false;
    ShareFunction();
    return true;
}

void ShareManager::Capture() { StartTask(CaptureCor()); }

Task ShareManager::CaptureCor() {
    // Hidden until the frame ends, then shown again with the picture set.
    rootObj->SetActive(false);
    co_await EndOfFrame{};
    shareImage->SetPicture(texture);
    rootObj->SetActive(true);
}
