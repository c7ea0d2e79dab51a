#include "platform/scene/Euler.hpp"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/PortableMath.hpp"

namespace Euler {

namespace {

glm::quat AboutRadians(float angle, glm::vec3 axis) {
    const float half = angle * 0.5f;
    return glm::quat(PortableMath::Cos(half), axis * PortableMath::Sin(half));
}

}  // namespace

glm::quat AboutAxis(float degrees, glm::vec3 axis) { return AboutRadians(glm::radians(degrees), axis); }

glm::quat ToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Most turns are about one axis: the others' factors are exactly the identity, and leaving
    // them out saves their sines and products without changing a bit of the result (but the
    // sign of a zero).
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    bool turned = false;
    auto then = [&turn, &turned](float angle, glm::vec3 axis) {
        if (angle == 0.0f) return;
        const glm::quat about = AboutRadians(angle, axis);
        turn = turned ? turn * about : about;
        turned = true;
    };
    then(r.y, glm::vec3(0, 1, 0));
    then(r.x, glm::vec3(1, 0, 0));
    then(r.z, glm::vec3(0, 0, 1));
    return turn;
}

float Wrap(float degrees) {
    float wrapped = PortableMath::Fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value rounds up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec3 FromQuat(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float r12 = m[2][1];  // row 1, column 2 = -sin(pitch)
    float pitch, yaw, roll;
    if (std::abs(r12) < 0.99999f) {
        pitch = PortableMath::Asin(-r12);
        yaw = PortableMath::Atan2(m[2][0], m[2][2]);
        roll = PortableMath::Atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it in yaw.
        pitch = r12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        yaw = PortableMath::Atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {Wrap(glm::degrees(pitch)), Wrap(glm::degrees(yaw)), Wrap(glm::degrees(roll))};
}

}  // namespace Euler
