#include "sim/HeadlessRunner.hpp"

#include <nlohmann/json.hpp>

#include "platform/scene/Scene.hpp"

std::string HeadlessRunner::Run() {
    Scene scene(seed_);
    std::uint64_t frames = 0;
    while (scene.Time().time + 1e-9 < seconds_) {
        scene.Tick(kFrameDelta);
        ++frames;
    }
    nlohmann::ordered_json line;
    line["seed"] = seed_;
    line["seconds"] = scene.Time().time;
    line["frames"] = frames;
    return line.dump();
}
