/*
 * Lends out at most size_ connections, reusing idle ones before opening more. open_ counts those
 * idle, leased or being opened.
 */
#include "server/ConnectionPool.hpp"

ConnectionPool::Lease::~Lease() {
    if (connection_) pool_->Return(std::move(connection_), broken_);
}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
        std::unique_ptr<pqxx::connection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The place is claimed before unlocking, so other threads can neither exceed the limit nor
    // wait on this connect.
    ++open_;
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<pqxx::connection>(uri_));
    } catch (...) {
        lock.lock();
        --open_;
        returned_.notify_one();
        throw;
    }
}

void ConnectionPool::Return(std::unique_ptr<pqxx::connection> connection, bool broken) {
    if (broken) connection.reset();  // closed outside the lock: it may wait on the network
    const std::lock_guard lock(mutex_);
    if (connection && connection->is_open())
        idle_.push_back(std::move(connection));
    else
        --open_;
    // A returned connection and a freed place each let one waiter go on.
    returned_.notify_one();
}
