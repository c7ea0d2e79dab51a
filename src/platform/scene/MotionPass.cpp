#include "platform/scene/MotionPass.hpp"

#include <algorithm>

#include "platform/core/Prefetch.hpp"
#include "platform/scene/Motion.hpp"

MotionPass::MotionPass() { motions_.reserve(1024); }

void MotionPass::Add(Motion& motion) {
    if (motion.listed_ != kNotListed) return;
    motion.listed_ = static_cast<std::uint32_t>(motions_.size());
    motions_.push_back(&motion);
}

// Leaves a gap, which the next pass closes as it goes: leaving costs the same however many move,
// and the others keep their order.
void MotionPass::Remove(Motion& motion) {
    if (motion.listed_ == kNotListed) return;
    motions_[motion.listed_] = nullptr;
    motion.listed_ = kNotListed;
}

void MotionPass::Run(float delta) {
    const std::size_t count = motions_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Components and the poses they move lie all over memory: ask a few ahead for both.
        if (const Motion* ahead = motions_[std::min(i + 8, count - 1)]) AskForLines(ahead, sizeof(Motion));
        if (const Motion* ahead = motions_[std::min(i + 4, count - 1)]) ahead->transform().AskForLines();
        Motion* motion = motions_[i];
        if (!motion) continue;
        motion->listed_ = static_cast<std::uint32_t>(kept);
        motions_[kept++] = motion;
        motion->Apply(delta);
    }
    motions_.resize(kept);
}
