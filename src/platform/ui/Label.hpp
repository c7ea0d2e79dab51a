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

private:
    std::string text_;
};
