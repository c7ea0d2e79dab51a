#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.hpp"

// A picture element (an icon, a bar, a panel); the front end draws the picture of that name.
class Image final : public Graphic {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }

private:
    std::string picture_;
};
