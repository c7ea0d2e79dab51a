#pragma once

#include <string_view>
#include <vector>

// How one stretch of a label's text is drawn. Sizes are in reference units of the canvas.
struct TextStyle {
    float size = 0.0f;
    float monospace = 0.0f;  // 0: each glyph its own advance, else this advance for every glyph
    bool bold = false;
    bool italic = false;
};

// A stretch of text in one style; the text points into the parsed string.
struct TextRun {
    std::string_view text;
    TextStyle style;
};

// Splits a label's text into styled runs. It knows the tags the game writes: <b>, <i>,
// <size=N> (N in reference units, or N% of the label's size) and <mspace=N> (N in reference
// units times `monospaceScale`, or Nem of the current size); each </name> ends the innermost open
// tag of that name, and a closing tag with nothing open is dropped. Anything else in angle
// brackets is text.
class RichText {
public:
    // The runs stay valid until the next Parse and as long as `text` lives. Reuses its buffers.
    void Parse(std::string_view text, float baseSize, float monospaceScale = 1.0f);
    const std::vector<TextRun>& Runs() const { return runs_; }

private:
    bool ApplyTag(std::string_view tag);
    TextStyle Current() const;

    std::vector<TextRun> runs_;
    std::vector<float> sizes_;
    std::vector<float> spaces_;
    int bold_ = 0;
    int italic_ = 0;
    float baseSize_ = 0.0f;
    float monospaceScale_ = 1.0f;
};
