#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// How the named parts under an animated object stand in each of its animation states, for the
// eye alone: the game's objects, their volumes and their transforms never move. A part's pose
// is an offset from where the model puts it (added to its local position) and a turn in its own
// axes; it is read off keyframes by the state's name and the time spent in it. Looping states
// start over after their last key, the others stay at their last key; a state or a part the
// library does not know stands at rest.
class PoseLibrary {
public:
    struct PartPose {
        glm::vec3 offset{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static PartPose Of(std::string_view state, std::string_view part, float timeInState);
    // The length of one pass through the state: its last key's time, 0 for an unknown state.
    static float Length(std::string_view state);
};
