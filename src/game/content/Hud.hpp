#pragma once

#include "game/core/Texts.hpp"

class Button;
class Canvas;
class GameObject;
class Label;
class Popup;
class UIManager;
class SoundBank;

// Builds the UI tree on a portrait 1080 x 1920 canvas: the run displays, the stage header, the
// hold button, the daily reward button and the popups, and wires them into the HUD controller.
class Hud {
public:
    // `manager` gets its designer-set references; the popups' controllers find the rest.
    static Hud Build(GameObject& managers, UIManager& manager, const SoundBank& sounds);
    // One more button after the service buttons, with its caption and the picture of its icon.
    static Button& AddServiceButton(GameObject& row, const char* name, TextKey caption, const char* icon);

    Canvas* canvas = nullptr;
    Label* score = nullptr;
    GameObject* holdButton = nullptr;
    GameObject* shopLayer = nullptr;     // for the shop screen: above the HUD, below the popups
    GameObject* recordsLayer = nullptr;  // for the record screens: above the shop, below the popups
    GameObject* serviceButtons = nullptr;
};
