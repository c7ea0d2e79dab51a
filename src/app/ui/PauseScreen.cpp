#include "app/ui/PauseScreen.hpp"

#include <algorithm>
#include <array>

#include "app/ui/PictureBook.hpp"
#include "app/ui/UiDrawList.hpp"
#include "game/content/UiParts.hpp"
#include "game/content/UiStyle.hpp"
#include "game/core/Texts.hpp"

namespace {
// Reference units of the canvas (1080 across). The pause button is at least 44 CSS pixels square
// on a phone 360 wide, the card's buttons 50 tall with 13 between them.
constexpr float kPauseSize = 140.0f;
constexpr float kPauseMargin = 28.0f;
constexpr float kPauseTop = 170.0f;  // under the multiplier in the top right corner
constexpr glm::vec2 kCardButton{640.0f, 150.0f};
constexpr float kCardGap = 40.0f;
constexpr float kCardTop = 160.0f;        // the first button's centre above the middle
constexpr float kTurnCardSpan = 1000.0f;  // reference units across the screen's short side
constexpr std::array kCardTargets{PauseScreen::Target::GoOn, PauseScreen::Target::Sound, PauseScreen::Target::Settings};

PictureStyle Style(PictureStyle::Kind kind, float radius, float rim) {
    PictureStyle style;
    style.kind = kind;
    style.radius = radius;
    style.rim = rim;
    return style;
}

bool Offers(PauseScreen::Target target, const PauseScreen::Look& look) {
    if (look.turnPhone || look.count > 0) return false;
    switch (target) {
        case PauseScreen::Target::Pause:
            return look.pauseButton;
        case PauseScreen::Target::Settings:
            return look.pauseCard && look.settings;
        case PauseScreen::Target::GoOn:
        case PauseScreen::Target::Sound:
            return look.pauseCard;
        case PauseScreen::Target::None:
            break;
    }
    return false;
}

// A rectangle `size` large whose centre is `offset` from the canvas's middle (reference units).
PixelRect Centred(const PixelRect& canvas, float scale, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 centre = canvas.Centre() + offset * scale;
    return {centre - size * 0.5f * scale, centre + size * 0.5f * scale};
}

std::string_view Caption(PauseScreen::Target target, bool muted) {
    switch (target) {
        case PauseScreen::Target::GoOn:
            return Texts::Get(TextKey::GoOn);
        case PauseScreen::Target::Sound:
            return Texts::Get(muted ? TextKey::SoundOn : TextKey::SoundOff);
        case PauseScreen::Target::Settings:
            return Texts::Get(TextKey::Settings);
        default:
            return {};
    }
}
}  // namespace

PixelRect PauseScreen::RectOf(Target target, const Look& look, const PixelRect& canvas, float scale) {
    if (!Offers(target, look)) return {};
    if (target == Target::Pause) {
        const glm::vec2 corner{canvas.max.x - kPauseMargin * scale, canvas.max.y - kPauseTop * scale};
        return {corner - glm::vec2(kPauseSize * scale), corner};
    }
    float y = kCardTop;
    for (Target listed : kCardTargets) {
        if (listed == target) return Centred(canvas, scale, {0.0f, y}, kCardButton);
        if (Offers(listed, look)) y -= kCardButton.y + kCardGap;
    }
    return {};
}

PauseScreen::Target PauseScreen::At(const Look& look, const PixelRect& canvas, float scale, glm::vec2 point) {
    for (Target target : {Target::Pause, Target::GoOn, Target::Sound, Target::Settings})
        if (Offers(target, look) && RectOf(target, look, canvas, scale).Contains(point)) return target;
    return Target::None;
}

void PauseScreen::AddTo(UiDrawList& list, const Look& look, const PixelRect& canvas, const PixelRect& whole,
                        float scale) {
    const PictureStyle square;
    const PictureStyle round = Style(PictureStyle::Kind::Pill, 0.0f, 4.0f);
    if (Offers(Target::Pause, look)) {
        const PixelRect rect = RectOf(Target::Pause, look, canvas, scale);
        list.AddPicture(round, rect, UiStyle::kBannerBack, scale);
        // Two bars, the sign every player knows.
        const glm::vec2 centre = rect.Centre();
        const glm::vec2 bar = glm::vec2(14.0f, 56.0f) * scale;
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 at = centre + glm::vec2(side * 17.0f * scale, 0.0f);
            list.AddPicture(square, {at - bar * 0.5f, at + bar * 0.5f}, UiStyle::kWhite, scale);
        }
    }
    if (!look.pauseCard && look.count == 0 && !look.turnPhone) return;
    list.AddPicture(square, whole, UiStyle::kDim, scale);
    // A line of type `size` (a step of UiStyle::Type) centred `y` above the middle.
    auto line = [&](std::string_view text, float y, float size, glm::vec4 color) {
        const PixelRect rect = Centred(canvas, scale, {0.0f, y}, {canvas.Size().x / scale, 2.0f * size});
        list.AddText(text, rect, color, scale, TextAlign::Center);
    };
    if (look.turnPhone) {
        // Sized by the screen's short side, not the canvas, which a phone on its side shrinks to
        // half: the card reads at the size it would upright.
        const float cardScale = std::min(whole.Size().x, whole.Size().y) / kTurnCardSpan;
        const PixelRect card = Centred(whole, cardScale, {0.0f, 0.0f}, {860.0f, 420.0f});
        list.AddPicture(Style(PictureStyle::Kind::Box, 48.0f, 6.0f), card, UiStyle::kSheet, cardScale);
        const PixelRect text = Centred(whole, cardScale, {0.0f, 0.0f}, {860.0f, 2.0f * UiStyle::Type::kHeading});
        list.AddText(Texts::Get(TextKey::TurnPhone), text, UiStyle::kWhite, cardScale, TextAlign::Center);
        return;
    }
    if (look.count > 0) {
        const char digits[] = {'<', 'b', '>', static_cast<char>('0' + look.count), '<', '/', 'b', '>', '\0'};
        line(digits, 0.0f, UiStyle::Type::kTitle * 2.0f, UiStyle::kWhite);
        return;
    }
    // A card of its own, over whatever the run shows in the middle (a stage's header).
    const PixelRect card = Centred(canvas, scale, {0.0f, kCardTop - 85.0f}, {820.0f, 830.0f});
    list.AddPicture(Style(PictureStyle::Kind::Box, 48.0f, 6.0f), card, UiStyle::kSheet, scale);
    line(Texts::Get(TextKey::Paused), kCardTop + 225.0f, UiStyle::Type::kTitle, UiStyle::kWhite);
    for (Target target : kCardTargets) {
        if (!Offers(target, look)) continue;
        const PixelRect rect = RectOf(target, look, canvas, scale);
        // Going on is the step forward; the sound and the settings are quiet choices beside it.
        const UiParts::ButtonKind kind =
            target == Target::GoOn ? UiParts::ButtonKind::Primary : UiParts::ButtonKind::Secondary;
        list.AddPicture(PictureBook::Button(kind), rect, UiStyle::kWhite, scale);
        list.AddText(Caption(target, look.muted), rect, UiStyle::kWhite, scale, TextAlign::Center);
    }
}
