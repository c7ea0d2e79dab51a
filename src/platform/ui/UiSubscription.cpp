/*
 * Hands a listener's connection from one owner to another and ends it; id 0 marks an owner that
 * holds none.
 */
#include "platform/ui/UiSubscription.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"

UiSubscription::UiSubscription(UiSubscription&& other) noexcept
    : events_(std::move(other.events_)), id_(std::exchange(other.id_, 0)) {}

UiSubscription& UiSubscription::operator=(UiSubscription&& other) noexcept {
    if (this != &other) {
        // The old listener's id is about to be overwritten, so it is removed first.
        Disconnect();
        events_ = std::move(other.events_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void UiSubscription::Disconnect() {
    if (id_ == 0) return;
    if (const auto events = events_.lock()) (*events)->Remove(id_);
    events_.reset();
    id_ = 0;
}
