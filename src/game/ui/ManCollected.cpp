#include "game/ui/ManCollected.hpp"

#include <cstdio>

#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

GameObject* ManCollected::FirstFree() const {
    for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
        GameObject& notice = gameObject().Child(i);
        if (!notice.ActiveSelf()) return &notice;
    }
    return nullptr;
}

void ManCollected::ShowSprite() {
    if (GameObject* notice = FirstFree()) notice->SetActive(true);
}

void ManCollected::ShowSprite(int cash) {
    GameObject* notice = FirstFree();
    if (!notice) return;
    if (Label* text = notice->GetComponent<Label>()) {
        // The tags are the designer's, in their order. Written on the stack: the label reuses its buffer.
        char line[96];
        std::snprintf(line, sizeof line, "<mspace=9><b><i>+</b></i>%d<b><i></mspace><mspace=13>$", cash);
        text->SetText(line);
    }
    notice->SetActive(true);
}
