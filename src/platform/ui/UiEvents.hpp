#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiSubscription.hpp"

// Named UI events without payload: the game sends them ("GameLoaded", "LoadScreen",
// "ShowRunStats", "Game"), the front end's screens listen. A send to a name nobody listens to
// does nothing; a send costs no allocation.
class UiEvents {
public:
    UiEvents() = default;
    UiEvents(const UiEvents&) = delete;
    UiEvents& operator=(const UiEvents&) = delete;

    // `listener` hears every later send of `name` while the subscription lives.
    [[nodiscard]] UiSubscription Listen(std::string_view name, std::function<void()> listener);

    // Calls the listeners of `name` in the order they subscribed. Listeners may subscribe,
    // unsubscribe and send meanwhile: one added hears the next send, one removed is not called again.
    void Send(std::string_view name);

private:
    friend class UiSubscription;

    struct Listener {
        std::string name;
        std::uint64_t id;  // 0: removed during a send, erased once the send is over
        std::function<void()> call;
    };

    void Remove(std::uint64_t id);

    // Boxed, so that a listener that is running stays put while the list grows.
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::shared_ptr<UiEvents* const> self_ = std::make_shared<UiEvents* const>(this);
    std::uint64_t nextId_ = 1;
    int sendDepth_ = 0;
    bool removedDuringSend_ = false;
};
