#include "game/ui/Toast.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void Toast::Show(std::string_view text) {
    waiting_.emplace_back(text);
    if (!showing_) Next();
}

void Toast::Next() {
    showing_ = !waiting_.empty();
    gameObject().SetActive(showing_);
    if (!showing_) return;
    label->SetText(waiting_.front());
    waiting_.erase(waiting_.begin());
    Schedule("Next", showSeconds, [this] { Next(); });
}
