#pragma once

#include <string>

// libpq's messages end in a newline, some run over two lines: one log line of them.
inline std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
