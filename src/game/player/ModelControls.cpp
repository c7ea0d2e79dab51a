#include "game/player/ModelControls.hpp"

#include <array>

#include "platform/scene/GameObject.hpp"

void ModelControls::Part::Enable(int num) {
    const std::array<const std::vector<GameObject*>*, 3> levels{&objects1, &objects2, &objects3};
    for (const std::vector<GameObject*>* pieces : levels)
        for (GameObject* piece : *pieces) piece->SetActive(false);
    if (num < 1 || num > static_cast<int>(levels.size())) return;
    for (GameObject* piece : *levels[static_cast<std::size_t>(num - 1)]) piece->SetActive(true);
}

void ModelControls::SetupEngines(int engine, int type) {
    if (engine < 0 || engine >= static_cast<int>(parts.size())) return;
    parts[static_cast<std::size_t>(engine)].Enable(type);
}
