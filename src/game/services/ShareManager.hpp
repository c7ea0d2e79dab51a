#pragma once

#include <string>

#include "platform/scene/Component.hpp"

class Device;
class GameObject;
class RawImage;

// The share front: no sharing service is connected; it only tells whether there is a network
// and refreshes the share preview.
class ShareManager : public Component {
public:
    static inline ShareManager* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool Share();
    void ShareFunction() {}
    bool HaveInternetConnection() const;
    void Capture();

    std::string texture;  // the picture to share; nothing fills it while no service is connected
    RawImage* shareImage = nullptr;
    GameObject* rootObj = nullptr;
    const Device* device = nullptr;

private:
    Task CaptureCor();
};
