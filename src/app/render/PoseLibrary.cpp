#include "app/render/PoseLibrary.hpp"

#include <array>
#include <cmath>
#include <span>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "app/ui/Easing.hpp"

namespace {
struct Key {
    float time;
    glm::vec3 offset;
    glm::vec3 degrees;  // Euler angles in the part's own axes
};

// One part's keys in one state. The first key is at time 0; a state's tracks share its length.
struct Track {
    std::string_view state;
    std::string_view part;
    bool loops;
    bool eased;  // each stretch between keys starts and settles gently; else at an even rate
    std::span<const Key> keys;
};

constexpr glm::vec3 kRest{0.0f};
// Station doors: two leaves on hinges at the frame's posts, each turning a little past square
// toward the lane so that a ship passing above sees the doorway open.
constexpr float kDoorSwing = 100.0f;
constexpr float kDoorSeconds = 0.4f;
constexpr std::array kDoorOpenA{Key{0.0f, kRest, kRest}, Key{kDoorSeconds, kRest, {0.0f, kDoorSwing, 0.0f}}};
constexpr std::array kDoorOpenB{Key{0.0f, kRest, kRest}, Key{kDoorSeconds, kRest, {0.0f, -kDoorSwing, 0.0f}}};
constexpr std::array kDoorCloseA{Key{0.0f, kRest, {0.0f, kDoorSwing, 0.0f}}, Key{kDoorSeconds, kRest, kRest}};
constexpr std::array kDoorCloseB{Key{0.0f, kRest, {0.0f, -kDoorSwing, 0.0f}}, Key{kDoorSeconds, kRest, kRest}};

// A space man adrift, seen from above. Idle1: he waves his right arm twice toward his head,
// then floats still a while.
constexpr glm::vec3 kWaved{0.0f, -45.0f, 0.0f};
constexpr std::array kWave{Key{0.0f, kRest, kRest},   Key{0.35f, kRest, kWaved}, Key{0.7f, kRest, kRest},
                           Key{1.05f, kRest, kWaved}, Key{1.4f, kRest, kRest},   Key{3.0f, kRest, kRest}};
// Idle2: he bobs toward the sky and back, rocking from side to side about his length as he
// goes; from above the rock is what shows, as one arm and then the other swings up short.
constexpr std::array kBob{Key{0.0f, kRest, kRest}, Key{1.2f, {0.25f, 0.4f, 0.0f}, {0.0f, 0.0f, 30.0f}},
                          Key{2.4f, kRest, kRest}, Key{3.6f, {-0.25f, 0.4f, 0.0f}, {0.0f, 0.0f, -30.0f}},
                          Key{4.8f, kRest, kRest}};
// Idle3: he turns round slowly, once every twelve seconds.
constexpr std::array kTurn{Key{0.0f, kRest, kRest}, Key{12.0f, kRest, {0.0f, 360.0f, 0.0f}}};

constexpr std::array kTracks{
    Track{"Doors_open", "doorA", false, true, kDoorOpenA},
    Track{"Doors_open", "doorB", false, true, kDoorOpenB},
    Track{"Doors_close", "doorA", false, true, kDoorCloseA},
    Track{"Doors_close", "doorB", false, true, kDoorCloseB},
    Track{"Idle1", "armRight", true, true, kWave},
    Track{"Idle2", "figure", true, true, kBob},
    Track{"Idle3", "figure", true, false, kTurn},
};

float LengthOf(const Track& track) { return track.keys.back().time; }

PoseLibrary::PartPose Between(const Key& from, const Key& to, float t) {
    const glm::vec3 degrees = glm::mix(from.degrees, to.degrees, t);
    return {glm::mix(from.offset, to.offset, t), glm::quat(glm::radians(degrees))};
}
}  // namespace

PoseLibrary::PartPose PoseLibrary::Of(std::string_view state, std::string_view part, float timeInState) {
    for (const Track& track : kTracks) {
        if (track.state != state || track.part != part) continue;
        const float length = LengthOf(track);
        float t = std::max(timeInState, 0.0f);
        if (track.loops) {
            t = std::fmod(t, length);
        } else if (t >= length) {
            return Between(track.keys.back(), track.keys.back(), 0.0f);
        }
        std::size_t next = 1;
        while (track.keys[next].time <= t) ++next;
        const Key& from = track.keys[next - 1];
        const Key& to = track.keys[next];
        const float along = (t - from.time) / (to.time - from.time);
        return Between(from, to, track.eased ? SmoothStep(along) : along);
    }
    return {};
}

float PoseLibrary::Length(std::string_view state) {
    for (const Track& track : kTracks)
        if (track.state == state) return LengthOf(track);
    return 0.0f;
}
