#include "app/input/ButtonFocus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// Sideways distance counts this many times the distance the way pressed, so that the focus goes
// to the next row's button nearest across rather than to a far one that is a little nearer.
constexpr float kAcrossWeight = 2.0f;

glm::vec2 WayOf(ButtonFocus::Move move) {
    switch (move) {
        case ButtonFocus::Move::Up:
            return {0.0f, 1.0f};
        case ButtonFocus::Move::Down:
            return {0.0f, -1.0f};
        case ButtonFocus::Move::Left:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

// Top to bottom, then left to right. Two whose middles each lie within the other's height are
// one row, whatever their sizes.
bool ReadsBefore(const PixelRect& a, const PixelRect& b) {
    const glm::vec2 ca = a.Centre(), cb = b.Centre();
    const bool oneRow = ca.y >= b.min.y && ca.y < b.max.y && cb.y >= a.min.y && cb.y < a.max.y;
    return oneRow ? ca.x < cb.x : ca.y > cb.y;
}
}  // namespace

ButtonFocus::ButtonFocus(Canvas& canvas, const GameObject& hold) : canvas_(canvas), hold_(hold) {
    elements_.reserve(256);
    targets_.reserve(64);
    rects_.reserve(64);
}

bool ButtonFocus::IsTarget(const GameObject& object) const {
    if (&object == &hold_) return true;
    const Button* button = object.GetComponent<Button>();
    return button && button->IsInteractable();
}

bool ButtonFocus::Uncovered(const ElementRect& element, const PixelRect& rect) {
    const std::vector<ElementRect*>& hits = canvas_.ElementsAt(rect.Centre());
    if (hits.empty()) return false;
    // As a press finds its button: the topmost element, or the nearest above it that is one.
    for (const GameObject* at = &hits.front()->gameObject(); at && at != &canvas_.gameObject(); at = at->Parent())
        if (at->GetComponent<Button>() || at == &hold_) return at == &element.gameObject();
    return false;
}

void ButtonFocus::Refresh() {
    elements_.clear();
    canvas_.gameObject().GetComponentsInChildren(elements_);
    targets_.clear();
    rects_.clear();
    for (const ElementRect* element : elements_) {
        if (!IsTarget(element->gameObject())) continue;
        const PixelRect rect = element->ScreenRect();
        if (!Uncovered(*element, rect)) continue;
        targets_.push_back(element);
        rects_.push_back(rect);
    }
    if (IndexOf(focused_) == kNone) focused_ = First();
}

const ElementRect* ButtonFocus::First() const { return targets_.empty() ? nullptr : targets_[Largest(rects_)]; }

std::size_t ButtonFocus::IndexOf(const ElementRect* element) const {
    const auto at = std::find(targets_.begin(), targets_.end(), element);
    return at == targets_.end() ? kNone : static_cast<std::size_t>(at - targets_.begin());
}

void ButtonFocus::Apply(Move move) {
    if (!shown_ || !focused_) {
        Show();
        return;
    }
    focused_ = targets_[Step(rects_, IndexOf(focused_), move)];
}

std::size_t ButtonFocus::Largest(const std::vector<PixelRect>& targets) {
    std::size_t largest = 0;
    for (std::size_t i = 1; i < targets.size(); ++i) {
        const glm::vec2 size = targets[i].Size(), best = targets[largest].Size();
        if (size.x * size.y > best.x * best.y) largest = i;
    }
    return largest;
}

std::size_t ButtonFocus::Step(const std::vector<PixelRect>& targets, std::size_t from, Move move) {
    const std::size_t count = targets.size();
    if (move == Move::Next || move == Move::Previous) {
        // The neighbours in reading order, without a sorted copy: the nearest before and after.
        std::size_t before = kNone, after = kNone, first = from, last = from;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == from) continue;
            if (ReadsBefore(targets[i], targets[from])) {
                if (before == kNone || ReadsBefore(targets[before], targets[i])) before = i;
            } else if (after == kNone || ReadsBefore(targets[i], targets[after])) {
                after = i;
            }
            if (ReadsBefore(targets[i], targets[first])) first = i;
            if (ReadsBefore(targets[last], targets[i])) last = i;
        }
        if (move == Move::Next) return after != kNone ? after : first;
        return before != kNone ? before : last;
    }
    const glm::vec2 way = WayOf(move);
    const glm::vec2 across(way.y, -way.x);
    const glm::vec2 origin = targets[from].Centre();
    // A target lies that way when its centre is past the focused one's edge: a row's neighbour a
    // pixel higher is not above it.
    const glm::vec2 half = targets[from].Size() * 0.5f;
    const float edge = std::abs(half.x * way.x) + std::abs(half.y * way.y);
    std::size_t best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 offset = targets[i].Centre() - origin;
        const float along = offset.x * way.x + offset.y * way.y;
        if (i == from || along <= edge) continue;
        const float score = along + kAcrossWeight * std::abs(offset.x * across.x + offset.y * across.y);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}
