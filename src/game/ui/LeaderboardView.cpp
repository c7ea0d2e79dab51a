/*
 * Fills a fixed set of rows by index from the best runs, then writes the line about today's daily
 * lane. Runs and number format are read anew at each activation.
 */
#include "game/ui/LeaderboardView.hpp"

#include <string>

#include "game/core/DailyLane.hpp"
#include "game/core/GroupedNumber.hpp"
#include "game/core/Texts.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/ui/RunText.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void LeaderboardView::OnActivate() {
    const std::vector<RunRecord>& runs = records->board.Runs();
    const std::string& separator = device->Numbers().groupSeparator;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // With 10 rows and 3 runs, rows 0 to 2 are filled and 3 to 9 are switched off, their old
        // texts left as they were. Runs beyond the last row are not shown.
        row.object->SetActive(i < runs.size());
        if (i >= runs.size()) continue;
        const RunRecord& run = runs[i];
        row.place->SetText(std::to_string(i + 1));
        row.score->SetText(GroupedNumber(run.score, separator));
        row.cash->SetText(GroupedNumber(run.cash, separator));
        row.stages->SetText(RunText::Stages(run.stages));
        row.date->SetText(RunText::Date(run.date));
    }
    empty->SetActive(runs.empty());
    // A day without a record gives null here, which selects the not-flown text.
    if (const DailyRecords::Day* day = records->daily.Find(DailyLane::Day(device->UtcNow())))
        today->SetText(
            Texts::Format(TextKey::DailyBest, {GroupedNumber(day->best, separator), std::to_string(day->tries)}));
    else
        today->SetText(std::string(Texts::Get(TextKey::DailyNotFlown)));
}
