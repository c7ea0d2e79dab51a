#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/ui/TranslatedView.hpp"

class Device;
class ElementRect;
class Image;
class Label;
struct PlayerRecords;

// The stats screen, drawn each time it opens from the player's latest runs: a bar per run, oldest
// on the left, its height the run's score against the best of them (the top of the score axis);
// the best run's bar in its own colour with a mark above it; the first and last run numbers under
// the run axis; a line that sums the runs up, written again in a new language while it shows.
// With no run, only `empty` shows.
class StatsView : public TranslatedView {
public:
    struct Bar {
        ElementRect* rect = nullptr;
        Image* image = nullptr;
    };

    void OnActivate() override;

    const PlayerRecords* records = nullptr;
    const Device* device = nullptr;  // whose number format to write in
    std::vector<Bar> bars;           // one per run the history can hold, bottom left of the chart
    float chartWidth = 0.0f;         // reference units
    float chartHeight = 0.0f;
    glm::vec4 barColor{1.0f};
    glm::vec4 bestColor{1.0f};
    Label* topScore = nullptr;     // at the top of the score axis
    Label* middleScore = nullptr;  // half way up
    Label* firstRun = nullptr;     // under the first bar
    Label* lastRun = nullptr;      // under the last bar
    ElementRect* bestMark = nullptr;
    Label* summary = nullptr;
    GameObject* chart = nullptr;
    GameObject* empty = nullptr;
};
