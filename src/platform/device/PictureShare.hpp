#pragma once

#include <functional>
#include <string_view>

// Where the front end takes the picture on the screen to share it: a file in the user's pictures
// folder on the desktop; the device's share sheet, else a download, in a browser. Nothing leaves
// the machine on its own.
class PictureShare {
public:
    using Done = std::function<void(std::string_view message)>;

    virtual ~PictureShare() = default;
    // Shares the next frame drawn; `done` then hears, once, what to tell the player (where the
    // picture went, or why it could not go).
    virtual void ShareNextPicture(Done done) = 0;

protected:
    PictureShare() = default;
    PictureShare(const PictureShare&) = delete;
    PictureShare& operator=(const PictureShare&) = delete;
};
