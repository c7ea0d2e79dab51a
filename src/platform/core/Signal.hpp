#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Connection.hpp"

// One kind of event with its arguments: whoever raises it need not know who listens (the game's
// pieces below raise, those above listen; the UI's named events are one each). Connecting
// allocates; a send does not. Listeners may connect, disconnect and send meanwhile: one added hears
// the next send, one removed is not called again. A signal must outlive its own sends.
template <class... Args>
class Signal final : Connection::Source {
public:
    Signal() = default;
    ~Signal() = default;

    // `listener` hears every later send while the connection lives.
    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        const std::uint64_t id = nextId_++;
        listeners_.push_back(std::make_unique<Listener>(Listener{id, std::move(listener)}));
        return Connection(self_, id);
    }

    // Calls the listeners in the order they connected.
    void Send(Args... args) {
        ++sendDepth_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Listener& listener = *listeners_[i];
            if (listener.id != 0) listener.call(args...);
        }
        if (--sendDepth_ == 0 && removedDuringSend_) {
            std::erase_if(listeners_, [](const auto& listener) { return listener->id == 0; });
            removedDuringSend_ = false;
        }
    }

private:
    struct Listener {
        std::uint64_t id;  // 0: removed during a send, erased once the send is over
        std::function<void(Args...)> call;
    };

    void Remove(std::uint64_t id) override {
        const auto at = std::find_if(listeners_.begin(), listeners_.end(),
                                     [id](const auto& listener) { return listener->id == id; });
        if (at == listeners_.end()) return;
        if (sendDepth_ > 0) {
            // The listener may be the one running: leave it in place until the send is over.
            (*at)->id = 0;
            removedDuringSend_ = true;
        } else {
            listeners_.erase(at);
        }
    }

    // Boxed, so that a listener that is running stays put while the list grows.
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::shared_ptr<Connection::Source* const> self_ =
        std::make_shared<Connection::Source* const>(static_cast<Connection::Source*>(this));
    std::uint64_t nextId_ = 1;
    int sendDepth_ = 0;
    bool removedDuringSend_ = false;
};
