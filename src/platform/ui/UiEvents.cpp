#include "platform/ui/UiEvents.hpp"

#include <algorithm>

UiSubscription UiEvents::Listen(std::string_view name, std::function<void()> listener) {
    const std::uint64_t id = nextId_++;
    listeners_.push_back(std::make_unique<Listener>(Listener{std::string(name), id, std::move(listener)}));
    return UiSubscription(self_, id);
}

void UiEvents::Send(std::string_view name) {
    ++sendDepth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener& listener = *listeners_[i];
        if (listener.id != 0 && listener.name == name) listener.call();
    }
    if (--sendDepth_ == 0 && removedDuringSend_) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->id == 0; });
        removedDuringSend_ = false;
    }
}

void UiEvents::Remove(std::uint64_t id) {
    const auto at = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l->id == id; });
    if (at == listeners_.end()) return;
    if (sendDepth_ > 0) {
        // The listener may be the one running: leave it in place until the send is over.
        (*at)->id = 0;
        removedDuringSend_ = true;
    } else {
        listeners_.erase(at);
    }
}
