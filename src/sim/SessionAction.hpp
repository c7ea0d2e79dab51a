#pragma once

#include <string>

// What a player does between two frames besides moving the pointer: press an on-screen button
// (named by its place in the scene, see ObjectPath), or, headless, end a run that has reached its
// time limit.
struct SessionAction {
    enum class Kind { Click, Stop };
    Kind kind = Kind::Click;
    std::string path;  // Click: the button's object
};
