#pragma once

#include <cstdint>
#include <memory>
#include <utility>

class UiEvents;

// Keeps one listener of the UI events connected for as long as it lives; moving it hands the
// connection over. It may outlive the events it listened to.
class UiSubscription {
public:
    UiSubscription() = default;
    ~UiSubscription() { Disconnect(); }
    UiSubscription(UiSubscription&& other) noexcept;
    UiSubscription& operator=(UiSubscription&& other) noexcept;
    UiSubscription(const UiSubscription&) = delete;
    UiSubscription& operator=(const UiSubscription&) = delete;

    // Ends the connection now; safe from inside the listener itself and during a send.
    void Disconnect();

private:
    friend class UiEvents;
    UiSubscription(std::weak_ptr<UiEvents* const> events, std::uint64_t id) : events_(std::move(events)), id_(id) {}

    std::weak_ptr<UiEvents* const> events_;
    std::uint64_t id_ = 0;
};
