#pragma once

class GameObject;
class SaveManager;

// The popup "SaveHeld" that the hold screen shows when another Starlane holds the save: the
// player takes the save over here (the other game then stops saving) or plays on without saving.
namespace SaveHeldPopup {

void Build(GameObject& canvas, SaveManager& saves);

}  // namespace SaveHeldPopup
