/*
 * Builds the settings popup, a second popup that confirms a reset, and the button on the hold
 * layer that opens the first. Presses go to the methods of one SettingsPanel component, which is
 * given the value labels, the save manager and the confirmation; the code here only lays out and
 * wires, and neither reads nor changes a setting itself.
 */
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
// Rows are placed from the top and the two lower buttons from the foot, so the height has to keep
// them apart: the last row's middle is 1570 - 1100 = 470 above the foot, the reset button's top
// 290 + 66 = 356.
constexpr glm::vec2 kPanelSize{1000.0f, 1570.0f};
constexpr float kFirstRow = -250.0f;  // from the panel's top
constexpr float kRowPitch = 170.0f;
constexpr glm::vec2 kStepButton{UiParts::kThumb, UiParts::kThumb};
// Centred 256 from the panel's right edge, it begins at 1000 - 256 - 210 = 534, clear of the
// captions, which end at 50 + 440 = 490.
constexpr glm::vec2 kValueButton{420.0f, UiParts::kThumb};

// The middle of a row, counted from 0: row 5 is at -250 - 170 * 5 = -1100.
float RowY(int row) { return kFirstRow - kRowPitch * static_cast<float>(row); }

void Caption(GameObject& panel, int row, TextKey caption) {
    // Wide up to the row's button, with room to spare: a long word shrinks before it meets it.
    Text(panel, "caption", TextAt({0.0f, 1.0f}, {50.0f, RowY(row)}, 440.0f, Type::kLabel, {0.0f, 0.5f}), caption,
         kPale);
}

// A percentage with a step down ("<name>Down") and a step up ("<name>Up"): what the UI model
// has for a slider.
Label& VolumeRow(GameObject& panel, int row, TextKey caption, const char* name, SettingsPanel& settings,
                 void (SettingsPanel::*change)(int)) {
    // The three parts stand 150 apart around -256, the middle of a value button too, so both kinds
    // of row line up. The buttons pass only a direction, -1 or 1; the size of the step is the
    // method's affair.
    Caption(panel, row, caption);
    const float y = RowY(row);
    PushButton(panel, (std::string(name) + "Down").c_str(), At({1.0f, 1.0f}, {-406.0f, y}, kStepButton), "–",
               Type::kHeading, ButtonKind::Secondary)
        .AddClickAction([&settings, change] { (settings.*change)(-1); });
    Label& value = Text(panel, name, TextAt({1.0f, 1.0f}, {-256.0f, y}, 150.0f, Type::kHeading), "");
    PushButton(panel, (std::string(name) + "Up").c_str(), At({1.0f, 1.0f}, {-106.0f, y}, kStepButton), "+",
               Type::kHeading, ButtonKind::Secondary)
        .AddClickAction([&settings, change] { (settings.*change)(1); });
    return value;
}

// A button whose caption is the value it changes.
Label& ValueRow(GameObject& panel, int row, TextKey caption, const char* name, SettingsPanel& settings,
                void (SettingsPanel::*press)()) {
    Caption(panel, row, caption);
    Button& button = PushButton(panel, name, At({1.0f, 1.0f}, {-256.0f, RowY(row)}, kValueButton), "", Type::kLabel,
                                ButtonKind::Secondary);
    button.AddClickAction([&settings, press] { (settings.*press)(); });
    // Relies on the button keeping its text in a child named "caption" with a Label; the result is
    // used unchecked, so both must exist.
    return *button.gameObject().FindChild("caption")->GetComponent<Label>();
}

// The buttons do not hide the popup themselves: both answers go to the settings component, which
// is given this popup to manage. At 215 either side of the middle and 400 wide, they leave 30
// between them.
Popup& BuildConfirmation(GameObject& canvas, SettingsPanel& settings) {
    GameObject& root = PopupPanel(canvas, "ResetProgress");
    GameObject& panel = Panel(root, {960.0f, 700.0f});
    CardTitle(panel, TextKey::ResetProgress);
    Text(panel, "message", At({0.5f, 1.0f}, {0.0f, -330.0f}, {860.0f, 300.0f}), TextKey::ResetQuestion);
    // Side by side, the way out first and the loss in its own colour: never the one under the
    // finger that meant the other.
    PushButton(panel, "cancel", At({0.5f, 0.0f}, {-215.0f, 110.0f}, {400.0f, 132.0f}), TextKey::Cancel, Type::kLabel,
               ButtonKind::Secondary)
        .AddClickAction([&settings] { settings.CancelReset(); });
    PushButton(panel, "reset", At({0.5f, 0.0f}, {215.0f, 110.0f}, {400.0f, 132.0f}), TextKey::Reset, Type::kLabel,
               ButtonKind::Destructive)
        .AddClickAction([&settings] { settings.ConfirmReset(); });
    return *root.GetComponent<Popup>();
}
}  // namespace

namespace SettingsScreen {

// Returns the opening button, not the popup, so that the caller can show it along with the hold
// screen. `saves` is kept by address and has to outlive the panel.
GameObject& Build(GameObject& canvas, GameObject& holdLayer, SaveManager& saves) {
    GameObject& root = PopupPanel(canvas, "Settings");
    Popup& popup = *root.GetComponent<Popup>();
    GameObject& panel = Panel(root, kPanelSize);
    SettingsPanel& settings = root.AddComponent<SettingsPanel>();
    settings.saves = &saves;
    CardTitle(panel, TextKey::Settings);
    // The row numbers fix the places, so a row put in between means renumbering those below it.
    settings.music = &VolumeRow(panel, 0, TextKey::Music, "music", settings, &SettingsPanel::ChangeMusic);
    settings.effects = &VolumeRow(panel, 1, TextKey::Effects, "effects", settings, &SettingsPanel::ChangeEffects);
    settings.vibration =
        &ValueRow(panel, 2, TextKey::Vibration, "vibration", settings, &SettingsPanel::ToggleVibration);
    settings.reducedMotion =
        &ValueRow(panel, 3, TextKey::ReducedMotion, "reducedMotion", settings, &SettingsPanel::ToggleReducedMotion);
    settings.language =
        &ValueRow(panel, 4, TextKey::LanguageCaption, "language", settings, &SettingsPanel::NextLanguage);
    settings.ghost = &ValueRow(panel, 5, TextKey::DailyGhost, "ghost", settings, &SettingsPanel::ToggleGhost);
    // The loss apart from the rows, in its own colour, and the way back at the foot.
    PushButton(panel, "reset", At({0.5f, 0.0f}, {0.0f, 290.0f}, {700.0f, 132.0f}), TextKey::ResetProgress, Type::kLabel,
               ButtonKind::Destructive)
        .AddClickAction([&settings] { settings.AskReset(); });
    PushButton(panel, "back", At({0.5f, 0.0f}, {0.0f, 110.0f}, {500.0f, 132.0f}), TextKey::Back, Type::kLabel,
               ButtonKind::Secondary)
        .AddClickAction([&popup] { popup.Hide(); });
    // Wired before Build returns, so the confirmation is in place before a press can reach
    // AskReset.
    settings.confirmReset = &BuildConfirmation(canvas, settings);

    Button& open = IconButton(holdLayer, "settings", At({0.0f, 1.0f}, {40.0f, -40.0f}, {240.0f, 140.0f}, {0.0f, 1.0f}),
                              TextKey::Settings, "icon_settings");
    open.AddClickAction([&popup] { popup.Show(); });
    return open.gameObject();
}

}  // namespace SettingsScreen
