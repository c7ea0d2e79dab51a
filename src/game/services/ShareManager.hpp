#pragma once

#include <string>

#include "platform/scene/Component.hpp"

class Device;
class GameEvents;
class GameObject;
class PictureShare;
class RawImage;

// The share front: it hands the picture on the screen to the machine's own way of sharing
// (PictureShare: a file, a share sheet, a download), and tells the player where it went
// (GameEvents::pictureShared). Nothing is uploaded, so no network is needed. It also refreshes
// the share preview.
class ShareManager : public Component {
public:
    static inline ShareManager* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // False where the machine has no way to share a picture (no window: nothing is drawn).
    bool Share();
    void ShareFunction();
    bool HaveInternetConnection() const;
    void Capture();

    std::string texture;  // the picture to share; nothing fills it while no service is connected
    RawImage* shareImage = nullptr;
    GameObject* rootObj = nullptr;
    const Device* device = nullptr;
    PictureShare* pictures = nullptr;

private:
    Task CaptureCor();

    GameEvents* events_ = nullptr;
};
