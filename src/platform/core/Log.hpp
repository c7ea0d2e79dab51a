#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's log: plain lines, one per message, no levels, to standard error.
namespace Log {

void Line(std::string_view message);

// While alive, lines go to this capture instead of standard error (tests read them back).
// Captures nest; the innermost one receives the lines.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;

private:
    friend void Line(std::string_view message);
    std::vector<std::string> lines_;
    Capture* previous_;
};

}  // namespace Log
