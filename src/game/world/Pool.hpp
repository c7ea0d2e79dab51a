#pragma once

#include <glm/vec3.hpp>

class GameObject;
class Random;
struct Template;

// The pool discipline over the scene graph: a holder's direct children are the free, inactive
// objects of one pool; spawning moves one under a level holder that scrolls with the lane.
namespace Pool {

// The free object at a random index in [0, child count), null when the pool is exhausted.
// Draws no number from an empty pool.
GameObject* TakeRandom(GameObject& holder, Random& random);

// A new free object: an inactive copy of `recipe` made at the world origin and parked under
// `holder`. The caller places it and gives its pooled component its Init.
GameObject& MakeParked(const Template& recipe, GameObject& holder);

// Moves `object` under `levelHolder` at the world position `at` and activates it.
void Spawn(GameObject& object, GameObject& levelHolder, glm::vec3 at);

}  // namespace Pool
