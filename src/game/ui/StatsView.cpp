/*
 * Draws the run history as a bar chart with a summary line below the same data. The slot width and
 * the height scale are worked out first, and the bars, the end labels and the best mark are all
 * placed with the same two helpers, so they line up. An empty history swaps the chart for the
 * notice and stops there.
 */
#include "game/ui/StatsView.hpp"

#include <algorithm>
#include <string>

#include "game/core/GroupedNumber.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/ui/RunText.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace {
// A few runs get wide bars, never wider than a tenth of the chart; a bar keeps a gap on each side.
constexpr std::size_t kFewestSlots = 10;
constexpr float kBarShare = 0.7f;
// A run of no score still shows as a sliver on the axis.
constexpr float kLowestBar = 4.0f;
// Space between the top of the best bar and its mark.
constexpr float kMarkGap = 8.0f;
}  // namespace

void StatsView::OnActivate() {
    const std::vector<RunRecord>& runs = records->history.Runs();
    chart->SetActive(!runs.empty());
    empty->SetActive(runs.empty());
    if (runs.empty()) return;
    // Dereferenced unchecked: this relies on the return above for an empty history.
    const std::size_t best = *records->history.Best();
    // At least 1, so that a history of zero scores does not divide by zero.
    const int top = std::max(runs[best].score, 1);
    // With a chartWidth of 600, 4 runs get slots of 60 (600 / 10) and 20 runs slots of 30; in
    // slots of 60 the first centres are 30 and 90.
    const float slot = chartWidth / static_cast<float>(std::max(runs.size(), kFewestSlots));
    auto centre = [slot](std::size_t i) { return slot * (static_cast<float>(i) + 0.5f); };
    auto height = [&](std::size_t i) {
        // With a chartHeight of 200 and a top of 5000, a score of 2500 gives 100, while 50 would
        // give 2 and is raised to 4.
        return std::max(chartHeight * static_cast<float>(runs[i].score) / static_cast<float>(top), kLowestBar);
    };
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        bar.rect->gameObject().SetActive(i < runs.size());
        if (i >= runs.size()) continue;
        // Changed as a copy and set back, so that the parts of the layout not named here keep
        // their values.
        RectLayout layout = bar.rect->Layout();
        layout.anchoredPosition = {centre(i), 0.0f};
        layout.size = {slot * kBarShare, height(i)};
        bar.rect->SetLayout(layout);
        bar.image->SetColor(i == best ? bestColor : barColor);
    }
    const std::string& separator = device->Numbers().groupSeparator;
    topScore->SetText(GroupedNumber(top, separator));
    middleScore->SetText(GroupedNumber(top / 2, separator));
    firstRun->SetText("1");
    lastRun->SetText(std::to_string(runs.size()));
    ElementRect& firstRect = *firstRun->gameObject().GetComponent<ElementRect>();
    ElementRect& lastRect = *lastRun->gameObject().GetComponent<ElementRect>();
    // Only x moves; the height at which the label was placed is kept.
    firstRect.SetAnchoredPosition({centre(0), firstRect.AnchoredPosition().y});
    lastRect.SetAnchoredPosition({centre(runs.size() - 1), lastRect.AnchoredPosition().y});
    // With a single run both labels would read 1 at the same spot.
    lastRun->gameObject().SetActive(runs.size() > 1);
    bestMark->SetAnchoredPosition({centre(best), height(best) + kMarkGap});

    // Wider than a score, so that adding up many large ones does not overflow.
    long long total = 0;
    int longest = 0;
    for (const RunRecord& run : runs) {
        total += run.score;
        longest = std::max(longest, run.seconds);
    }
    // Whole-number division drops the fraction: scores of 10 and 15 average 12.
    const long long average = total / static_cast<long long>(runs.size());
    summary->SetText(
        Texts::Format(runs.size() == 1 ? TextKey::SummaryOneRun : TextKey::SummaryRuns,
                      {std::to_string(runs.size()), GroupedNumber(average, separator), RunText::Length(longest)}));
}
