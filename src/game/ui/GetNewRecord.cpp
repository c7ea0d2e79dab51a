#include "game/ui/GetNewRecord.hpp"

#include <cassert>

#include "game/core/GameInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

void GetNewRecord::OnCreate() {
    newRecordText = gameObject().GetComponent<Label>();
    assert(newRecordText && "GetNewRecord needs a label on its object");
    newRecordText->SetEnabled(false);
    if (Image* ribbon = gameObject().GetComponent<Image>()) ribbon->SetEnabled(false);
}

// A ribbon behind the words (an image on the same object) shows and hides with them.
void GetNewRecord::OnActivate() {
    newRecordText->SetEnabled(GameInfo.itsNewRecord);
    if (Image* ribbon = gameObject().GetComponent<Image>()) ribbon->SetEnabled(GameInfo.itsNewRecord);
}
