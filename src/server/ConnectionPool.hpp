#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>
#include <vector>

// Connections to the database for the request threads, opened when first needed. A connection
// that broke (the database restarted) is dropped on its return, and the next lease opens a new one.
class ConnectionPool {
public:
    ConnectionPool(std::string uri, std::size_t size) : uri_(std::move(uri)), size_(size) {}

    // One connection, the caller's until the lease goes.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<pqxx::connection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        pqxx::connection& operator*() { return *connection_; }
        pqxx::connection* operator->() { return connection_.get(); }
        // The connection failed under its user: it is closed, not returned.
        void Broken() { broken_ = true; }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<pqxx::connection> connection_;
        bool broken_ = false;
    };
    // Waits while every connection is leased. Throws pqxx::broken_connection when a new one
    // cannot be opened.
    Lease Acquire();

private:
    void Return(std::unique_ptr<pqxx::connection> connection, bool broken);

    std::string uri_;
    std::size_t size_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    std::size_t open_ = 0;
};
