#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.hpp"

// An element that shows a whole picture swapped in at run time (the share preview); an empty
// name shows an empty picture.
class RawImage final : public Graphic {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }

private:
    std::string picture_;
};
