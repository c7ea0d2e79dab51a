#include "game/content/SettingsScreen.hpp"

#include <string>

#include "game/content/UiParts.hpp"
#include "game/ui/SettingsPanel.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

using namespace UiParts;
using namespace UiStyle;

namespace {
constexpr glm::vec2 kPanelSize{960.0f, 1480.0f};
constexpr float kFirstRow = -260.0f;  // from the panel's top
constexpr float kRowPitch = 150.0f;
constexpr glm::vec2 kStepButton{120.0f, 110.0f};
constexpr glm::vec2 kValueButton{420.0f, 110.0f};

float RowY(int row) { return kFirstRow - kRowPitch * static_cast<float>(row); }

void Caption(GameObject& panel, int row, TextKey caption) {
    Text(panel, "caption", TextAt({0.0f, 1.0f}, {60.0f, RowY(row)}, 420.0f, Type::kLabel, {0.0f, 0.5f}), caption,
         kPale);
}

// A percentage with a step down ("<name>Down") and a step up ("<name>Up"): what the UI model
// has for a slider.
Label& VolumeRow(GameObject& panel, int row, TextKey caption, const char* name, SettingsPanel& settings,
                 void (SettingsPanel::*change)(int)) {
    Caption(panel, row, caption);
    const float y = RowY(row);
    PushButton(panel, (std::string(name) + "Down").c_str(), At({1.0f, 1.0f}, {-420.0f, y}, kStepButton), "–")
        .AddClickAction([&settings, change] { (settings.*change)(-1); });
    Label& value = Text(panel, name, TextAt({1.0f, 1.0f}, {-270.0f, y}, 160.0f, Type::kLabel), "");
    PushButton(panel, (std::string(name) + "Up").c_str(), At({1.0f, 1.0f}, {-120.0f, y}, kStepButton), "+")
        .AddClickAction([&settings, change] { (settings.*change)(1); });
    return value;
}

// A button whose caption is the value it changes.
Label& ValueRow(GameObject& panel, int row, TextKey caption, const char* name, SettingsPanel& settings,
                void (SettingsPanel::*press)()) {
    Caption(panel, row, caption);
    Button& button = PushButton(panel, name, At({1.0f, 1.0f}, {-270.0f, RowY(row)}, kValueButton), "");
    button.AddClickAction([&settings, press] { (settings.*press)(); });
    return *button.gameObject().FindChild("caption")->GetComponent<Label>();
}

Popup& BuildConfirmation(GameObject& canvas, SettingsPanel& settings) {
    GameObject& root = PopupPanel(canvas, "ResetProgress");
    GameObject& panel = Panel(root);
    Text(panel, "message", At({0.5f, 0.5f}, {0.0f, 130.0f}, {820.0f, 330.0f}), TextKey::ResetQuestion);
    PushButton(panel, "reset", At({0.5f, 0.0f}, {0.0f, 260.0f}, {600.0f, 130.0f}), TextKey::Reset)
        .AddClickAction([&settings] { settings.ConfirmReset(); });
    PushButton(panel, "cancel", At({0.5f, 0.0f}, {0.0f, 100.0f}, {600.0f, 130.0f}), TextKey::Cancel)
        .AddClickAction([&settings] { settings.CancelReset(); });
    return *root.GetComponent<Popup>();
}
}  // namespace

namespace SettingsScreen {

GameObject& Build(GameObject& canvas, GameObject& holdLayer, SaveManager& saves) {
    GameObject& root = PopupPanel(canvas, "Settings");
    Popup& popup = *root.GetComponent<Popup>();
    GameObject& panel = Panel(root, kPanelSize);
    SettingsPanel& settings = root.AddComponent<SettingsPanel>();
    settings.saves = &saves;
    Text(panel, "title", TextAt({0.5f, 1.0f}, {0.0f, -100.0f}, 900.0f, Type::kHeading), TextKey::Settings);
    settings.music = &VolumeRow(panel, 0, TextKey::Music, "music", settings, &SettingsPanel::ChangeMusic);
    settings.effects = &VolumeRow(panel, 1, TextKey::Effects, "effects", settings, &SettingsPanel::ChangeEffects);
    settings.vibration =
        &ValueRow(panel, 2, TextKey::Vibration, "vibration", settings, &SettingsPanel::ToggleVibration);
    settings.reducedMotion =
        &ValueRow(panel, 3, TextKey::ReducedMotion, "reducedMotion", settings, &SettingsPanel::ToggleReducedMotion);
    settings.language =
        &ValueRow(panel, 4, TextKey::LanguageCaption, "language", settings, &SettingsPanel::NextLanguage);
    settings.ghost = &ValueRow(panel, 5, TextKey::DailyGhost, "ghost", settings, &SettingsPanel::ToggleGhost);
    PushButton(panel, "reset", At({0.5f, 0.0f}, {0.0f, 250.0f}, {700.0f, 120.0f}), TextKey::ResetProgress)
        .AddClickAction([&settings] { settings.AskReset(); });
    PushButton(panel, "back", At({0.5f, 0.0f}, {0.0f, 80.0f}, {500.0f, 120.0f}), TextKey::Back)
        .AddClickAction([&popup] { popup.Hide(); });
    settings.confirmReset = &BuildConfirmation(canvas, settings);

    Button& open = PushButton(holdLayer, "settings", At({0.0f, 1.0f}, {40.0f, -30.0f}, {300.0f, 80.0f}, {0.0f, 1.0f}),
                              TextKey::Settings);
    open.AddClickAction([&popup] { popup.Show(); });
    return open.gameObject();
}

}  // namespace SettingsScreen
