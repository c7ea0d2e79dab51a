#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "game/core/RunHud.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class AdsManager;
class AnimationController;
class Button;
class Canvas;
class Device;
class GameEvents;
class Image;
class Label;
class Popup;
class SoundSource;

// The heads-up display: cash, multiplier and space-men displays, the stage header, the hold
// button, the daily reward countdown, the double-cash offer, and the service buttons. It follows
// the game's events for the counters and the stage header.
class UIManager : public Component, public RunHud {
public:
    static inline UIManager* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    void ChangeCashCount() override;
    void ChangeSpaceMansCount() override;
    void UpdateVisibleMult() override;
    void ShowStageHeader(std::string_view name);
    void HideStageHeader();
    void ShowHold() override;
    void HideHold() override;
    bool ShowX3Popup() override;
    void SendReports(bool hideMode) override;

    void Share();
    void ShowLeaderboard();
    void ShowAchivements();
    void ShowDailyAd();
    void ShowStartReconnect();
    void ShowRating() {}

    Label* stageHeader = nullptr;
    GameObject* bHold = nullptr;
    AnimationController* stageHeaderAnim = nullptr;
    AdsManager* am = nullptr;
    Button* dailyRewButton = nullptr;
    Label* dailyRewText = nullptr;
    GameObject* spaceMansImagesHolder = nullptr;
    std::vector<Image*> spaceMansImages;
    Label* gameCashCount = nullptr;
    Label* totalCashCount = nullptr;
    Label* curVisibleMult = nullptr;
    glm::vec4 defaultColor{1.0f};
    glm::vec4 bonusColor{1.0f, 0.8f, 0.2f, 1.0f};
    SoundSource* AS = nullptr;
    const Device* device = nullptr;
    Canvas* canvas = nullptr;

private:
    void ShowReconnectIC();
    void ShowReconnectGSPopup();
    // The popup of that name; null, with the log line "popup null", when the UI has none.
    Popup* FindPopupOrLog(std::string_view name) const;
    void ShowPopup(std::string_view name);
    void ShowRunCash(int cash);
    void ShowBank(int total);
    std::string_view GroupSeparator() const;
    void ShowSeats(int aboard);
    void ShowMult(int mult, bool bonus);

    Connection cashChanged_;
    Connection runCashChanged_;
    Connection spaceMansChanged_;
    Connection visibleMultChanged_;
    Connection stageHeaderShown_;
    Connection stageHeaderHidden_;
};
