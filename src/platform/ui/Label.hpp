#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.hpp"

// A text element. The text is kept exactly as given, rich-text tags such as "<size=40>" or
// "<mspace=35>" included: the front end interprets them.
class Label final : public Graphic {
public:
    const std::string& Text() const { return text_; }
    // Reuses the label's buffer, so rewriting a text of the same length every frame costs no allocation.
    void SetText(std::string_view text) { text_.assign(text); }

    // The text size, in reference units, that the text's plain "<mspace=N>" advances were written
    // for: a label drawn larger widens them to match, so that fixed-width digits written for small
    // type still read at its size. 0, the default: N stands as written.
    float WrittenSize() const { return writtenSize_; }
    void SetWrittenSize(float size) { writtenSize_ = size; }

private:
    std::string text_;
    float writtenSize_ = 0.0f;
};
