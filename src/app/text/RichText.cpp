/*
 * Cuts a label's text into runs of one style in a single pass. Parse looks for bracket pairs,
 * closes the run before each and lets ApplyTag change the open sizes, spacings and the bold and
 * italic counts; Current turns that state into the style of the next run closed. Parse resets the
 * state first, so tags left open do not reach the next label.
 */
#include "app/text/RichText.hpp"

#include <optional>

#include "platform/core/DecimalText.hpp"

namespace {
// The number before `unit` at the end of `text`, when the rest is exactly that.
std::optional<float> Number(std::string_view text, std::string_view unit) {
    if (!unit.empty()) {
        // The unit alone, as in "em", is refused too: a number must stand before it.
        if (text.size() <= unit.size() || text.substr(text.size() - unit.size()) != unit) return std::nullopt;
        text.remove_suffix(unit.size());
    }
    return DecimalText::Parse(text);
}

template <class T>
void PopIfAny(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}
}  // namespace

TextStyle RichText::Current() const {
    TextStyle style;
    style.size = sizes_.empty() ? baseSize_ : sizes_.back();
    style.monospace = spaces_.empty() ? 0.0f : spaces_.back();
    style.bold = bold_ > 0;
    style.italic = italic_ > 0;
    return style;
}

bool RichText::ApplyTag(std::string_view tag) {
    if (tag == "b") return ++bold_, true;
    if (tag == "i") return ++italic_, true;
    if (tag == "/b") {
        // Kept from going below 0, or a stray closing tag would cancel the next opening one.
        if (bold_ > 0) --bold_;
        return true;
    }
    if (tag == "/i") {
        if (italic_ > 0) --italic_;
        return true;
    }
    if (tag == "/size") return PopIfAny(sizes_), true;
    if (tag == "/mspace") return PopIfAny(spaces_), true;
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    const float current = Current().size;
    if (name == "size") {
        if (auto units = Number(value, "")) return sizes_.push_back(*units), true;
        // A percentage is of the size in force: 50% inside a size of 20 pushes 10.
        if (auto percent = Number(value, "%")) return sizes_.push_back(current * *percent / 100.0f), true;
        return false;
    }
    if (name == "mspace") {
        if (auto units = Number(value, "")) return spaces_.push_back(*units * monospaceScale_), true;
        if (auto ems = Number(value, "em")) return spaces_.push_back(current * *ems), true;
        return false;
    }
    return false;
}

void RichText::Parse(std::string_view text, float baseSize, float monospaceScale) {
    runs_.clear();
    sizes_.clear();
    spaces_.clear();
    bold_ = italic_ = 0;
    baseSize_ = baseSize;
    monospaceScale_ = monospaceScale;
    std::size_t runStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > runStart) runs_.push_back({text.substr(runStart, end - runStart), Current()});
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) break;
        const std::size_t nextOpen = text.find('<', at + 1);
        // With no further '<', nextOpen is npos, the largest value, and the test fails.
        if (nextOpen < close) {  // "a < b <i>": the first bracket is text
            at = nextOpen;
            continue;
        }
        // The run must be closed before ApplyTag changes the style it is stored with. A refused
        // bracket opens the next run: "ab<x>cd" gives "ab" and "<x>cd", both in the same style.
        flush(at);
        runStart = at;
        if (ApplyTag(text.substr(at + 1, close - at - 1))) runStart = close + 1;
        at = close + 1;  // a bracket that is no tag stays in the text, in the style it had
    }
    flush(text.size());
}
