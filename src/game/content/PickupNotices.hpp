#pragma once

class GameObject;
class ManCollected;

// The floating pickup notices: a space man taken and a space man refused (sprites over the
// ship), and the amount of each cash award (labels beside the run's cash counter).
struct PickupNotices {
    ManCollected* manCollected = nullptr;
    ManCollected* cantManCollected = nullptr;
    ManCollected* cashText = nullptr;

    static PickupNotices Build(GameObject& ship, GameObject& canvasRoot);
};
