#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/core/Signal.hpp"

// Named UI events without payload: the game sends them ("GameLoaded", "LoadScreen",
// "ShowRunStats", "Game"), the front end's screens listen. A send to a name nobody listens to
// does nothing; a send costs no allocation. Each name is a Signal of its own, so the rules of
// listening during a send are a Signal's.
class UiEvents {
public:
    UiEvents() = default;
    UiEvents(const UiEvents&) = delete;
    UiEvents& operator=(const UiEvents&) = delete;

    // `listener` hears every later send of `name` while the connection lives.
    [[nodiscard]] Connection Listen(std::string_view name, std::function<void()> listener);

    // Calls the listeners of `name` in the order they subscribed. Listeners may subscribe,
    // unsubscribe and send meanwhile: one added hears the next send, one removed is not called again.
    void Send(std::string_view name);

private:
    struct Channel {
        std::string name;
        Signal<> signal;
    };

    // Boxed, so that a channel being sent stays put while a listener adds a name.
    std::vector<std::unique_ptr<Channel>> channels_;
};
