/*
 * Disables its label at creation, then copies GameInfo.itsNewRecord into the label's enabled state
 * on each activation, which also clears an earlier marker.
 */
#include "game/ui/GetNewRecord.hpp"

#include <cassert>

#include "game/core/GameInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void GetNewRecord::OnCreate() {
    newRecordText = gameObject().GetComponent<Label>();
    assert(newRecordText && "GetNewRecord needs a label on its object");
    newRecordText->SetEnabled(false);
}

void GetNewRecord::OnActivate() { newRecordText->SetEnabled(GameInfo.itsNewRecord); }
