#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Shapes.hpp"

class Component;
class GameObject;
class Volume;

// The scene's trigger volumes and their contacts. Each pass finds the enabled, active volumes
// that overlap, pairing a body's volumes with every other volume but never two volumes without a
// body, two of one body, or two of an object and its ancestor. Against the last pass, a new pair
// is an enter, a kept one a stay, a lost one an exit; every active component of each side's
// object hears of it with the other volume.
class TriggerWorld {
public:
    TriggerWorld();
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    // Callbacks follow the order in which the volumes joined: pairs by their first-joined volume,
    // then by the other; within a pair the earlier volume's components hear first. A side
    // switched off by a callback hears nothing more; its pair ends in the next pass.
    void RunPass();

private:
    friend class Volume;
    friend class Body;
    friend class GameObject;

    using Hook = void (Component::*)(Volume&);

    struct Span {
        float minZ;
        float maxZ;
        Volume* volume;
    };
    struct Pair {
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
        Volume* first;
        Volume* second;

        bool operator<(const Pair& other) const {
            return firstSerial != other.firstSerial ? firstSerial < other.firstSerial
                                                    : secondSerial < other.secondSerial;
        }
    };
    struct Notice {
        Hook hook;
        Volume* self;
        Volume* other;
    };

    void Add(Volume& volume);
    // Lists a volume that may have come into play (activated, enabled); the next pass tells.
    void Wake(Volume& volume);
    // A going volume's partners that are still active hear its exit at once, while it can still
    // be read.
    void Remove(Volume& volume);
    void AddBody(const GameObject& object);
    void RemoveBody(const GameObject& object);
    // The object has moved under another parent: the bodies its volumes, and those under it,
    // belong to are found again.
    void Reparented(const GameObject& object);

    void Gather();
    void SortSpans();
    void Sweep();
    void Consider(Volume& a, Volume& b);
    void Compare();
    void Deliver();
    void Notify(const Notice& notice);
    const GameObject* BodyOf(const GameObject& object) const;

    // The volumes that may be in play, by minimum z as of the last pass; a volume leaves it in
    // the first pass that finds it disabled or inactive, so that parked pool objects cost nothing.
    std::vector<Span> spans_;
    std::vector<Span> bodySpans_;            // this pass's spans of body volumes
    float longest_ = 0.0f;                   // this pass's longest span
    std::vector<const GameObject*> bodies_;  // sorted, one entry per Body component
    std::uint64_t bodyVersion_ = 1;          // changes with bodies_: every volume finds its body again
    std::uint64_t nextSerial_ = 0;

    // Reused by every pass.
    std::vector<Pair> found_;
    std::vector<Pair> contacts_;  // the pairs of the last pass, sorted
    std::vector<Notice> notices_;
    std::vector<Component*> listeners_;
};
