#pragma once

#include <string>
#include <vector>

class GameObject;

// Counts how often the objects of each pool leave their holder for the lane: a parked object
// that is found active under another parent has been spawned once.
class PoolWatch {
public:
    // Takes the holder's children as they are now as the members of the pool.
    void Add(std::string name, GameObject& holder);
    // Once per frame.
    void Update();

    struct Pool {
        std::string name;
        GameObject* holder;
        std::vector<GameObject*> members;
        std::vector<bool> spawned;
        int count = 0;
    };
    const std::vector<Pool>& Pools() const { return pools_; }

private:
    std::vector<Pool> pools_;
};
