/*
 * Finds a name's channel by a linear search; Listen adds the channel on first use, while Send
 * leaves an unknown name alone.
 */
#include "platform/ui/UiEvents.hpp"

#include <algorithm>

Connection UiEvents::Listen(std::string_view name, std::function<void()> listener) {
    auto at = std::find_if(channels_.begin(), channels_.end(), [name](const auto& c) { return c->name == name; });
    if (at == channels_.end()) {
        channels_.push_back(std::make_unique<Channel>());
        channels_.back()->name = name;
        // push_back may have moved the vector's storage, so the iterator is taken again.
        at = channels_.end() - 1;
    }
    return (*at)->signal.Connect(std::move(listener));
}

void UiEvents::Send(std::string_view name) {
    const auto at = std::find_if(channels_.begin(), channels_.end(), [name](const auto& c) { return c->name == name; });
    if (at != channels_.end()) (*at)->signal.Send();
}
