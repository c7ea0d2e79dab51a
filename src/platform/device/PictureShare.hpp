#pragma once

#include <functional>
#include <string_view>

// Where the front end takes the picture on the screen to share it: a file in the user's pictures
// folder on the desktop; the device's share sheet, else a download, in a browser. Nothing leaves
// the machine on its own.
class PictureShare {
public:
    // Where the picture went: `place` is the file it was saved as, the folder it could not be
    // saved in, or the download's name; nothing for the share sheet.
    enum class Way { Saved, NotSaved, ShareSheet, Downloaded };
    using Done = std::function<void(Way way, std::string_view place)>;

    virtual ~PictureShare() = default;
    // Shares the next frame drawn; `done` then hears, once, where the picture went.
    virtual void ShareNextPicture(Done done) = 0;

protected:
    PictureShare() = default;
    PictureShare(const PictureShare&) = delete;
    PictureShare& operator=(const PictureShare&) = delete;
};
