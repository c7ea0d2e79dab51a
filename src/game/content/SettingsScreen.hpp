#pragma once

class GameObject;
class SaveManager;

// The settings popup ("Settings": the two volumes in steps, vibration, reduced motion, the
// language, the reset of the progress with its confirmation "ResetProgress", and Back), and the
// hold screen's button that opens it, in the top left corner where the run's cash shows during
// a run.
namespace SettingsScreen {

// The popups on `canvas`, the button on `holdLayer`; returns the button, which is part of the
// hold screen.
GameObject& Build(GameObject& canvas, GameObject& holdLayer, SaveManager& saves);

}  // namespace SettingsScreen
