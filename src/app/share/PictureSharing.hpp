#pragma once

#include "platform/core/ScreenSize.hpp"
#include "platform/device/PictureShare.hpp"

class Device;

// The Share button's way out of the game: the frame drawn after the press is read back, made a
// PNG named for the moment ("starlane-20261223-120000") and offered as this machine does
// (PictureOffer); the game then hears what to tell the player.
class PictureSharing final : public PictureShare {
public:
    void ShareNextPicture(Done done) override { waiting_ = std::move(done); }
    // After each frame is drawn, `size` pixels of it: hands it on, named for the device's time,
    // when a share waits for it.
    void Deliver(ScreenSize size, const Device& device);

private:
    Done waiting_;
};
