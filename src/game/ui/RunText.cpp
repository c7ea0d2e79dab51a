/*
 * Turns a run's stage bits, date and length into short strings; only the stage marks depend on the
 * current language.
 */
#include "game/ui/RunText.hpp"

#include <cstdio>

#include "game/core/Texts.hpp"
#include "platform/device/DateTime.hpp"

namespace RunText {

std::string Stages(int stages) {
    // By their index in LevelGeneration::stages (Space, Asters, Warp, Battle, the flight school);
    // the flight school comes before the others.
    struct Mark {
        int stage;
        TextKey text;
    };
    // The table's order is the order of writing, while the number in each entry is the bit to
    // test, so the two can differ.
    static constexpr Mark kOrder[] = {{4, TextKey::MarkFlightSchool},
                                      {0, TextKey::MarkSpace},
                                      {1, TextKey::MarkAsteroids},
                                      {2, TextKey::MarkWarp},
                                      {3, TextKey::MarkBattle}};
    std::string text;
    for (const Mark& mark : kOrder) {
        // For stages = 19 (16 + 2 + 1) the marks of stages 4, 0 and 1 are written, parted by
        // single spaces; 0 gives an empty string.
        if (!(stages & (1 << mark.stage))) continue;
        if (!text.empty()) text += ' ';
        text += Texts::Get(mark.text);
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
    // Minutes are not carried into hours: 245 gives 4:05 and 3725 gives 62:05.
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace RunText
