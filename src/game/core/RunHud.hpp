#pragma once

// The screens as the run controller steps them; the HUD controller is it.
class RunHud {
public:
    virtual void ShowHold() = 0;
    virtual void HideHold() = 0;
    virtual void ChangeCashCount() = 0;
    virtual void ChangeSpaceMansCount() = 0;
    virtual void UpdateVisibleMult() = 0;
    // Offers to double the run's cash; false when no offer could be shown.
    virtual bool ShowX3Popup() = 0;
    virtual void SendReports(bool hideMode) = 0;

protected:
    RunHud() = default;
    ~RunHud() = default;
    RunHud(const RunHud&) = delete;
    RunHud& operator=(const RunHud&) = delete;
};
