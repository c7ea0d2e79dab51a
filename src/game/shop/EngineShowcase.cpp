/*
 * Polls the table and updates a part only when its level changes; shown_ starts at -2, below the
 * lowest level of -1, so the first poll updates too.
 */
#include "game/shop/EngineShowcase.hpp"

#include "game/shop/UpgradesControl.hpp"

void EngineShowcase::FrameStep() {
    if (!table) return;
    const std::array<int, 2> levels{table->mainSpeed.GetElementNumber(), table->sideSpeed.GetElementNumber()};
    for (std::size_t i = 0; i < parts.size() && i < levels.size(); ++i) {
        if (levels[i] == shown_[i]) continue;
        shown_[i] = levels[i];
        parts[i].Enable(levels[i]);
    }
}
