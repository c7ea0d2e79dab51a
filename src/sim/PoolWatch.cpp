/*
 * Notes each pool's children once, then compares every member's state with the previous Update to
 * count departures.
 */
#include "sim/PoolWatch.hpp"

#include "platform/scene/GameObject.hpp"

void PoolWatch::Add(std::string name, GameObject& holder) {
    Pool& pool = pools_.emplace_back();
    pool.name = std::move(name);
    pool.holder = &holder;
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) pool.members.push_back(&holder.Child(i));
    pool.spawned.assign(pool.members.size(), false);
}

void PoolWatch::Update() {
    for (Pool& pool : pools_) {
        for (std::size_t i = 0; i < pool.members.size(); ++i) {
            const GameObject& member = *pool.members[i];
            const bool out = member.ActiveSelf() && member.Parent() != pool.holder;
            // Only the change to out counts: out, out, back, out over four updates adds 2.
            if (out && !pool.spawned[i]) ++pool.count;
            pool.spawned[i] = out;
        }
    }
}
