#pragma once

#include <cstdint>
#include <vector>

class Motion;

// The scene's active motions, moved together once a frame: one loop over a packed list, with no
// call of a component's own, in the order in which they became active.
class MotionPass {
public:
    static constexpr std::uint32_t kNotListed = ~std::uint32_t{0};

    MotionPass();

    void Add(Motion& motion);
    void Remove(Motion& motion);
    void Run(float delta);

private:
    std::vector<Motion*> motions_;  // null where one left since the last pass
};
