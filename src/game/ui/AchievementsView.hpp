#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/ui/TranslatedView.hpp"

class Device;
class Image;
class Label;
struct AchievementsSave;

// The achievements screen, filled from the save's record each time it opens: each row's progress
// ("3 / 5", or the date it was earned), earned rows lit, and how many are earned of all; written
// again in a new language while it shows.
class AchievementsView : public TranslatedView {
public:
    struct Row {
        Image* panel = nullptr;
        Label* title = nullptr;
        Label* progress = nullptr;
    };

    void OnActivate() override;

    const AchievementsSave* book = nullptr;
    const Device* device = nullptr;  // whose number format to write in
    std::vector<Row> rows;           // in AchievementList's order
    Label* count = nullptr;
    glm::vec4 earnedPanel{1.0f};
    glm::vec4 openPanel{1.0f};
    glm::vec4 earnedTitle{1.0f};
    glm::vec4 openTitle{1.0f};
};
