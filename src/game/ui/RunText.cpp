#include "game/ui/RunText.hpp"

#include <cstdio>

#include "game/ui/RecordTexts.hpp"
#include "platform/device/DateTime.hpp"

namespace RunText {

std::string Stages(int stages) {
    // The flight school (index 4) comes before the others.
    static constexpr int kOrder[] = {4, 0, 1, 2, 3};
    std::string text;
    for (int stage : kOrder) {
        if (!(stages & (1 << stage))) continue;
        if (!text.empty()) text += ' ';
        text += RecordTexts::kStageMarks[static_cast<std::size_t>(stage)];
    }
    return text;
}

std::string Date(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

std::string Length(int seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace RunText
