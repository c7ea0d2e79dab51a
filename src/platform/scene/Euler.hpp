#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Euler angles in degrees, applied yaw (about y), then pitch (about the turned x), then roll
// (about the turned z): the one convention of the game.
namespace Euler {

glm::quat ToQuat(glm::vec3 degrees);

// A turn of `degrees` about a unit `axis`: glm's angleAxis, with the play's own sine and cosine.
glm::quat AboutAxis(float degrees, glm::vec3 axis);
// Each angle in [0, 360).
glm::vec3 FromQuat(const glm::quat& rotation);
// An angle in [0, 360).
float Wrap(float degrees);

}  // namespace Euler
