/*
 * Lists the motion in the scene's pass while it is active; Remove ignores one that is not listed,
 * so OnDestroy may follow OnDeactivate.
 */
#include "platform/scene/Motion.hpp"

#include "platform/scene/Scene.hpp"

Motion::Motion(glm::vec3 velocity, Space space, glm::vec3 axis, float degreesPerSecond)
    : velocity_(velocity),
      space_(space),
      moves_(velocity != glm::vec3(0.0f)),
      axis_(axis),
      degreesPerSecond_(degreesPerSecond),
      listed_(MotionPass::kNotListed) {}

void Motion::OnActivate() { scene().Motions().Add(*this); }

void Motion::OnDeactivate() { scene().Motions().Remove(*this); }

void Motion::OnDestroy() { scene().Motions().Remove(*this); }
