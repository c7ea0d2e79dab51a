#pragma once

#include <cstdint>
#include <memory>
#include <utility>

// Keeps one listener of a Signal connected for as long as it lives; moving it hands the connection
// over. It may outlive the signal it listened to.
class Connection {
public:
    // What a connection ends: the signal it came from, seen without its argument types.
    class Source {
    public:
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

    protected:
        Source() = default;
        ~Source() = default;

    private:
        friend class Connection;
        virtual void Remove(std::uint64_t id) = 0;
    };

    Connection() = default;
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Ends the connection now; safe from inside the listener itself and during a send.
    void Disconnect();

private:
    template <class...>
    friend class Signal;
    Connection(std::weak_ptr<Source* const> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}

    std::weak_ptr<Source* const> source_;
    std::uint64_t id_ = 0;
};
