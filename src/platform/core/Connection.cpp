/*
 * Hands over and ends connections; id 0 marks an empty one.
 */
#include "platform/core/Connection.hpp"

Connection::Connection(Connection&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The listener held so far is removed first, or its id would be lost while it stayed
        // connected.
        Disconnect();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Connection::Disconnect() {
    if (id_ == 0) return;
    if (const auto source = source_.lock()) (*source)->Remove(id_);
    source_.reset();
    id_ = 0;
}
