#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

class Canvas;
class ElementRect;

// Coins that fly from the run's cash on a card to the bank each time the card shows with cash
// earned, one after another, so that the player sees where the cash went. The coins are
// elements straight under the canvas, anchored at its bottom left; they show only in flight.
class CashFlight : public Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void FrameStep() override;

    Canvas* canvas = nullptr;
    const ElementRect* from = nullptr;
    const ElementRect* to = nullptr;
    std::vector<ElementRect*> coins;
    float delay = 0.8f;     // after the card's count has begun
    float stagger = 0.08f;  // between one coin and the next
    float flight = 0.6f;

private:
    void Land();

    float started_ = 0.0f;
    bool flying_ = false;
};
