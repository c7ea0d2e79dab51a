#include "game/content/PickupNotices.hpp"

#include "game/content/UiParts.hpp"
#include "game/ui/CollectedSprite.hpp"
#include "game/ui/ManCollected.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

namespace {
// Enough notices for a quick run of pickups; each stands a little further on than the one
// before, so that a burst reads as a stack rather than one blot.
constexpr int kManNotices = 3;
constexpr int kRefusedNotices = 2;
constexpr int kCashNotices = 4;

// A man notice fades quickly, a cash amount slowly enough to be read.
constexpr float kSpriteFade = 1.5f;
constexpr float kCashFade = 1.0f;
constexpr float kCashNoticeWrittenSize = 14.0f;
constexpr float kCashNoticeSize = UiStyle::Type::kLabel;

ManCollected& SpritePool(GameObject& ship, const char* name, const char* picture, glm::vec4 color, int count) {
    GameObject& pool = ship.scene().CreateObject(name, &ship);
    pool.transform().SetLocalPosition({0.0f, 3.0f, 2.5f});
    for (int i = 0; i < count; ++i) {
        GameObject& notice = ship.scene().CreateObject("notice", &pool);
        notice.SetActive(false);
        notice.transform().SetLocalPosition({0.0f, 0.0f, 1.6f * static_cast<float>(i)});
        SpriteRenderer& sprite = notice.AddComponent<SpriteRenderer>();
        sprite.SetPicture(picture);
        sprite.SetColor(color);
        notice.AddComponent<CollectedSprite>().disapearAlphaStep = kSpriteFade;
    }
    return pool.AddComponent<ManCollected>();
}

ManCollected& CashPool(GameObject& canvasRoot) {
    // Under the run's cash counter and the bank, growing downward, clear of the score.
    GameObject& pool = UiParts::Element(canvasRoot, "cashNotices",
                                        UiParts::At({0.0f, 1.0f}, {40.0f, -230.0f}, {320.0f, 360.0f}, {0.0f, 1.0f}));
    for (int i = 0; i < kCashNotices; ++i) {
        const float y = -45.0f - 80.0f * static_cast<float>(i);
        Label& label = UiParts::Text(pool, "notice",
                                     UiParts::TextAt({0.0f, 1.0f}, {0.0f, y}, 320.0f, kCashNoticeSize, {0.0f, 0.5f}),
                                     "", UiStyle::kGain);
        // Its text's fixed advances (9 for the digits, 13 for the sign) were written for type of
        // this size: drawn at the label's own, they widen with it.
        label.SetWrittenSize(kCashNoticeWrittenSize);
        label.gameObject().SetActive(false);
        label.gameObject().AddComponent<CollectedSprite>().disapearAlphaStep = kCashFade;
    }
    return pool.AddComponent<ManCollected>();
}
}  // namespace

PickupNotices PickupNotices::Build(GameObject& ship, GameObject& canvasRoot) {
    PickupNotices notices;
    notices.manCollected = &SpritePool(ship, "manCollected", "spaceman", UiStyle::kManTaken, kManNotices);
    notices.cantManCollected =
        &SpritePool(ship, "cantManCollected", "spaceman_full", UiStyle::kManRefused, kRefusedNotices);
    notices.cashText = &CashPool(canvasRoot);
    return notices;
}
