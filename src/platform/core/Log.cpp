/*
 * Routes lines through one shared pointer to the current capture, while each capture remembers the
 * one it displaced.
 */
#include "platform/core/Log.hpp"

#include <cstdio>

namespace Log {
namespace {
Capture* activeCapture = nullptr;
}

void Line(std::string_view message) {
    if (activeCapture) {
        activeCapture->lines_.emplace_back(message);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

Capture::Capture() : previous_(activeCapture) { activeCapture = this; }

// Captures must end in reverse order: if the outer one went first, the inner would later put back
// a dead pointer.
Capture::~Capture() { activeCapture = previous_; }

bool Capture::Contains(std::string_view fragment) const {
    for (const std::string& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Log
