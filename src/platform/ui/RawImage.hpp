#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.hpp"

class Camera;

// An element that shows a whole picture swapped in at run time (the share preview), or what a
// camera sees, drawn over the picture as its backdrop; an empty name shows an empty picture.
class RawImage final : public Graphic {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }
    // Null: no camera's view.
    const Camera* Source() const { return source_; }
    void SetSource(const Camera* camera) { source_ = camera; }

private:
    std::string picture_;
    const Camera* source_ = nullptr;
};
