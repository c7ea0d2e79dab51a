/*
 * Writes the stored record into the label on the same object; while that label is missing, the
 * write turns into a retry that schedules itself again.
 */
#include "game/ui/GetRecordScore.hpp"

#include <cassert>

#include "game/core/GroupedNumber.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void GetRecordScore::OnCreate() { score = gameObject().GetComponent<Label>(); }

void GetRecordScore::UpdateScore() {
    // Looked for again on each try, or the retries could never end.
    if (!score) score = gameObject().GetComponent<Label>();
    if (!score) {
        // An activation during the wait comes through here too; the check keeps one retry pending
        // instead of starting a second chain.
        if (!IsScheduled("UpdateScore")) Schedule("UpdateScore", 0.5f, [this] { UpdateScore(); });
        return;
    }
    assert(device && "GetRecordScore needs the device for its number format");
    score->SetText(GroupedNumber(PlayerInfo.curRecord, device->Numbers().groupSeparator));
}
