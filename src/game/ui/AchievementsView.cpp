/*
 * Fills the achievement rows in one pass over the save's book and counts the earned ones for the
 * summary line on the way. The book and the device must be set before the screen first opens,
 * since both are read unchecked.
 */
#include "game/ui/AchievementsView.hpp"

#include <string>

#include "game/core/AchievementList.hpp"
#include "game/core/GroupedNumber.hpp"
#include "game/save/AchievementsSave.hpp"
#include "game/ui/RunText.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

void AchievementsView::OnActivate() {
    const std::string& separator = device->Numbers().groupSeparator;
    int earned = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row, book entry and list entry share one index, so the rows must follow the list's order
        // and not outnumber it.
        const AchievementsSave::Entry& entry = book->entries[i];
        const int target = AchievementList::kAll[i].target;
        const Row& row = rows[i];
        row.panel->SetColor(entry.Unlocked() ? earnedPanel : openPanel);
        row.title->SetColor(entry.Unlocked() ? earnedTitle : openTitle);
        if (entry.Unlocked()) {
            ++earned;
            row.progress->SetText(Texts::Format(TextKey::EarnedOn, {RunText::Date(entry.unlocked)}));
        } else if (target == 1) {
            row.progress->SetText(Texts::Get(TextKey::NotYet));
        } else if (i == AchievementList::kLongHaul) {
            // Counted in seconds, read as a run's length.
            row.progress->SetText(RunText::Length(entry.progress) + " / " + RunText::Length(target));
        } else {
            row.progress->SetText(GroupedNumber(entry.progress, separator) + " / " + GroupedNumber(target, separator));
        }
    }
    // Written after the loop, once the earned count is complete.
    count->SetText(Texts::Format(TextKey::EarnedCount, {std::to_string(earned), std::to_string(rows.size())}));
}
