#pragma once

#include <cstddef>

// The keys the game and its front end listen to.
enum class Key : std::size_t { C, S, P, Escape, Space, Count };
