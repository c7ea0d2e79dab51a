#pragma once

// The keys the front end listens to; Other stands for any key else. BackTab is Tab with Shift.
enum class WindowKey {
    C,
    S,
    P,
    Escape,
    Space,
    M,
    F11,
    One,
    Two,
    Four,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    D,
    Tab,
    BackTab,
    Enter,
    Other
};

// What became of a key: pressed, repeated by the system while held, or let go.
enum class KeyChange { Down, Repeat, Up };
