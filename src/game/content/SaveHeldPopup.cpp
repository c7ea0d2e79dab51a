/*
 * Builds a popup with a question and two answers, and leaves it with the save manager, which acts
 * on the first answer.
 */
#include "game/content/SaveHeldPopup.hpp"

#include "game/content/UiParts.hpp"
#include "game/save/SaveManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Popup.hpp"

using namespace UiParts;

namespace SaveHeldPopup {

// The click actions refer to `saves` and the popup, so both have to outlive the buttons.
void Build(GameObject& canvas, SaveManager& saves) {
    GameObject& root = PopupPanel(canvas, "SaveHeld");
    GameObject& panel = Panel(root);
    Popup& popup = *root.GetComponent<Popup>();
    Text(panel, "message", At({0.5f, 0.5f}, {0.0f, 130.0f}, {820.0f, 330.0f}), TextKey::SaveHeldQuestion);
    PushButton(panel, "takeOver", At({0.5f, 0.0f}, {0.0f, 260.0f}, {600.0f, kThumb}), TextKey::TakeOver)
        .AddClickAction([&saves, &popup] {
            popup.Hide();
            saves.TakeOverSave();
        });
    // Both buttons are kThumb high, so stepping down by that and the gap leaves exactly kButtonGap
    // between them.
    PushButton(panel, "withoutSaving", At({0.5f, 0.0f}, {0.0f, 260.0f - kThumb - kButtonGap}, {600.0f, kThumb}),
               TextKey::PlayWithoutSaving, UiStyle::Type::kLabel, ButtonKind::Secondary)
        .AddClickAction([&popup] { popup.Hide(); });
    // Build returns nothing: this pointer is how the popup is reached to be shown.
    saves.heldPopup = &popup;
}

}  // namespace SaveHeldPopup
