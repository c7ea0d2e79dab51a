/*
 * Builds the three record screens and the two toasts once, all hidden, and returns pointers to
 * them. Each screen starts from a shared frame of sheet, title and Back button; its builder then
 * adds a view component to the same object and hands it the records, the device and pointers to
 * the labels, panels and rectangles it will fill. Fixed words are written here, while figures
 * start as empty text for the view. The views hold the records and the device by address, so both
 * have to outlive the screens.
 */
#include "game/content/RecordScreens.hpp"

#include "game/content/Hud.hpp"
#include "game/content/UiParts.hpp"
#include "game/core/AchievementList.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/ui/AchievementsView.hpp"
#include "game/ui/LeaderboardView.hpp"
#include "game/ui/StatsView.hpp"
#include "game/ui/Toast.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

using namespace UiParts;
using UiParts::ButtonKind;
using UiStyle::kGold;
using UiStyle::kPale;
using UiStyle::kRow;
using UiStyle::kWhite;

namespace {
// A row earned, in a wash of the cash's gold; a goal in smaller and fainter print than its title.
constexpr glm::vec4 kEarnedRow{1.0f, 0.85f, 0.3f, 0.16f};
constexpr glm::vec4 kFaint{0.55f, 0.6f, 0.72f, 1.0f};
constexpr glm::vec4 kAxis{0.75f, 0.8f, 0.95f, 0.8f};

// An opaque screen over the whole canvas with its title and a Back button that closes it.
GameObject& Screen(GameObject& layer, const char* name, TextKey title) {
    GameObject& screen = Element(layer, name, kFill);
    Picture(screen, "panel", UiStyle::kSheet);
    // Hidden before a builder adds its view, so the view's pointers are all set by the time the
    // screen is first opened.
    screen.SetActive(false);
    Text(screen, "title", At({0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 110.0f}, {0.5f, 1.0f}), title);
    // Back only hides the screen: its rows and wiring stay for the next opening.
    PushButton(screen, "back", At({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, kThumb}, {0.5f, 0.0f}), TextKey::Back,
               UiStyle::Type::kLabel, ButtonKind::Secondary)
        .AddClickAction([&screen] { screen.SetActive(false); });
    return screen;
}

// The leaderboard's columns: the left edge of each, its width and which way its text leans.
struct Column {
    // Measured from the row's left edge.
    float x;
    float width;
    float pivot;  // 0: from the left edge, 1: the right edge is at x + width
};
// In a row 1040 wide the score fills 130 to 410 and the cash 440 to 640, both held at their right
// edge so that the digits line up; the date ends at 1020, 20 short of the row's end.
constexpr Column kPlace{30.0f, 80.0f, 0.0f}, kScoreColumn{130.0f, 280.0f, 1.0f}, kCashColumn{440.0f, 200.0f, 1.0f},
    kStagesColumn{690.0f, 160.0f, 0.0f}, kDateColumn{800.0f, 220.0f, 1.0f};
constexpr float kBoardTop = -220.0f;
constexpr float kBoardPitch = 66.0f;  // twenty rows, the legend and the day's best above the way back
constexpr float kCellHeight = 2.0f * UiStyle::Type::kSmall;

// Puts the pivot on the edge the text leans to: the score column gives 130 + 280 * 1 = 410 with
// its right edge there, the place column 30 + 80 * 0 = 30 with its left edge there.
RectLayout CellAt(const Column& column) {
    const float x = column.x + column.width * column.pivot;
    return At({0.0f, 0.5f}, {x, 0.0f}, {column.width, kCellHeight}, {column.pivot, 0.5f});
}

Label& Cell(GameObject& row, const Column& column, glm::vec4 color = kWhite) {
    return Text(row, "cell", CellAt(column), "", color);
}

// Goes through the same CellAt as the figures, so a change to a column moves its heading too.
Label& Heading(GameObject& head, const Column& column, TextKey text) {
    return Text(head, "cell", CellAt(column), text, kPale);
}

// Makes as many rows as the board can hold, whatever the records hold now. The view gets each
// row's object along with its labels, so a place without a run can be hidden whole.
GameObject& BuildLeaderboard(GameObject& layer, const PlayerRecords& records, const Device& device) {
    GameObject& screen = Screen(layer, "leaderboardScreen", TextKey::BestRuns);
    GameObject& head = Element(screen, "head", At({0.5f, 1.0f}, {0.0f, -150.0f}, {1080.0f, kCellHeight}, {0.5f, 1.0f}));
    Heading(head, kPlace, TextKey::PlaceHeading);
    Heading(head, kScoreColumn, TextKey::ScoreHeading);
    Heading(head, kCashColumn, TextKey::CashCaption);
    Heading(head, kStagesColumn, TextKey::StagesHeading);
    Heading(head, kDateColumn, TextKey::DateHeading);
    LeaderboardView& view = screen.AddComponent<LeaderboardView>();
    view.records = &records;
    view.device = &device;
    for (std::size_t i = 0; i < RunBoard::kCapacity; ++i) {
        // The third row, i = 2, starts at -220 - 66 * 2 = -352; each is 60 high, which leaves 6
        // between neighbours.
        const float top = kBoardTop - kBoardPitch * static_cast<float>(i);
        GameObject& row =
            Element(screen, "run", At({0.5f, 1.0f}, {0.0f, top}, {1040.0f, kBoardPitch - 6.0f}, {0.5f, 1.0f}));
        Picture(row, "row", kRow);
        // Filled by position, so the order has to follow the fields of the view's row. The cells
        // are all labels: two of them swapped would still compile and show figures under the wrong
        // heading.
        view.rows.push_back({&row, &Cell(row, kPlace, kPale), &Cell(row, kScoreColumn), &Cell(row, kCashColumn, kGold),
                             &Cell(row, kStagesColumn), &Cell(row, kDateColumn, kPale)});
    }
    // Follows the capacity: with twenty rows it is -220 - 66 * 20 - 20 = -1560, and the day's best
    // hangs below it. More rows push both toward the Back button.
    const float legend = kBoardTop - kBoardPitch * static_cast<float>(RunBoard::kCapacity) - 20.0f;
    Text(screen, "legend", At({0.5f, 1.0f}, {0.0f, legend}, {1000.0f, kCellHeight}, {0.5f, 1.0f}), TextKey::StageLegend,
         kFaint);
    view.empty = &Text(screen, "empty", At({0.5f, 0.5f}, {0.0f, 200.0f}, {1000.0f, 92.0f}), TextKey::NoRunsYet, kPale)
                      .gameObject();
    view.today =
        &Text(screen, "today",
              At({0.5f, 1.0f}, {0.0f, legend - kCellHeight - 10.0f}, {1000.0f, kCellHeight}, {0.5f, 1.0f}), "", kGold);
    return screen;
}

GameObject& BuildAchievements(GameObject& layer, const PlayerRecords& records, const Device& device) {
    constexpr float kTop = -200.0f, kPitch = 100.0f;
    GameObject& screen = Screen(layer, "achievementsScreen", TextKey::AchievementsTitle);
    AchievementsView& view = screen.AddComponent<AchievementsView>();
    view.book = &records.achievements;
    view.device = &device;
    view.count = &Text(screen, "count", At({0.5f, 1.0f}, {0.0f, -130.0f}, {900.0f, 72.0f}, {0.5f, 1.0f}), "", kPale);
    // Both looks of a row are handed over as colours; the panels are built in the open one.
    view.earnedPanel = kEarnedRow;
    view.openPanel = kRow;
    view.earnedTitle = kGold;
    view.openTitle = kWhite;
    for (std::size_t i = 0; i < AchievementList::kAll.size(); ++i) {
        // Row i belongs to kAll[i], and that order is the only link the view gets between a row
        // and its achievement.
        const Achievement& achievement = AchievementList::kAll[i];
        // A row is 92 high with a gap of 8, so n rows end 200 + 100 * n - 8 below the screen's
        // top, and that has to stay above the Back button.
        const float top = kTop - kPitch * static_cast<float>(i);
        GameObject& row =
            Element(screen, "achievement", At({0.5f, 1.0f}, {0.0f, top}, {1040.0f, kPitch - 8.0f}, {0.5f, 1.0f}));
        Image& panel = Picture(row, "row", kRow);
        // Two lines of the smallest print a row: the title over its goal, a line apart.
        Label& title =
            Text(row, "title", At({0.0f, 1.0f}, {24.0f, -24.0f}, {680.0f, 80.0f}, {0.0f, 0.5f}), achievement.title);
        // The view is not given this label, so the goal keeps these words and this colour whether
        // earned or not.
        Text(row, "goal", At({0.0f, 1.0f}, {24.0f, -68.0f}, {680.0f, 72.0f}, {0.0f, 0.5f}), achievement.goal, kFaint);
        Label& progress =
            Text(row, "progress", At({1.0f, 0.5f}, {-24.0f, 0.0f}, {300.0f, 72.0f}, {1.0f, 0.5f}), "", kPale);
        view.rows.push_back({&panel, &title, &progress});
    }
    return screen;
}

GameObject& BuildStats(GameObject& layer, const PlayerRecords& records, const Device& device) {
    constexpr float kWidth = 820.0f, kHeight = 1000.0f;
    GameObject& screen = Screen(layer, "statsScreen", TextKey::YourRuns);
    StatsView& view = screen.AddComponent<StatsView>();
    view.records = &records;
    view.device = &device;
    // The same constants size the chart's rectangle below; the two must agree for bars placed by
    // these figures to fit between the axes.
    view.chartWidth = kWidth;
    view.chartHeight = kHeight;
    view.barColor = UiStyle::kProgress;
    view.bestColor = kGold;
    view.empty = &Text(screen, "empty", At({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 92.0f}), TextKey::FlyToSeeRuns, kPale)
                      .gameObject();
    view.summary =
        &Text(screen, "summary", At({0.5f, 1.0f}, {0.0f, -150.0f}, {1000.0f, 80.0f}, {0.5f, 1.0f}), "", kPale);

    // The chart's own rectangle is the plot: its bottom left is the origin, the axes along its edges.
    GameObject& chart = Element(screen, "chart", At({0.0f, 1.0f}, {190.0f, -340.0f}, {kWidth, kHeight}, {0.0f, 1.0f}));
    view.chart = &chart;
    // Measures from the plot's bottom left corner, so a position is a plot coordinate: the half
    // line stands at y = 500.
    auto onChart = [](glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
        return At({0.0f, 0.0f}, position, size, pivot);
    };
    // The pivots put both axes just outside the plot, the score axis at x -4 to 0 and the run axis
    // at y -4 to 0, so a bar standing on y = 0 does not cover them. The run axis starts at -4 to
    // fill the corner and ends at -4 + 844 = 840, 20 past the plot.
    Picture(Element(chart, "scoreAxis", onChart({0.0f, 0.0f}, {4.0f, kHeight + 30.0f}, {1.0f, 0.0f})), "dim", kAxis);
    Picture(Element(chart, "runAxis", onChart({-4.0f, 0.0f}, {kWidth + 24.0f, 4.0f}, {0.0f, 1.0f})), "dim", kAxis);
    // Faint lines at the half and the top, for the eye to read the bars against.
    Picture(Element(chart, "half", onChart({0.0f, kHeight * 0.5f}, {kWidth, 2.0f}, {0.0f, 0.5f})), "dim", kRow);
    Picture(Element(chart, "top", onChart({0.0f, kHeight}, {kWidth, 2.0f}, {0.0f, 0.5f})), "dim", kRow);
    for (std::size_t i = 0; i < RunHistory::kCapacity; ++i) {
        // The pivot is the middle of the bar's foot, so a change of height grows it upward from
        // the axis. The size here is only a start.
        GameObject& bar = Element(chart, "bar", onChart({0.0f, 0.0f}, {10.0f, 10.0f}, {0.5f, 0.0f}));
        view.bars.push_back({bar.GetComponent<ElementRect>(), &Picture(bar, "dim", UiStyle::kProgress)});
    }
    // Ending 16 left of a plot that begins at 190, the labels span 4 to 174 of the screen: wider
    // ones would run off its edge.
    const glm::vec2 scoreLabel{170.0f, kCellHeight};
    view.topScore = &Text(chart, "topScore", onChart({-16.0f, kHeight}, scoreLabel, {1.0f, 0.5f}), "");
    view.middleScore = &Text(chart, "middleScore", onChart({-16.0f, kHeight * 0.5f}, scoreLabel, {1.0f, 0.5f}), "");
    Text(chart, "zero", onChart({-16.0f, 0.0f}, scoreLabel, {1.0f, 0.5f}), "0");
    Text(chart, "scoreCaption", onChart({-16.0f, kHeight + 60.0f}, scoreLabel, {1.0f, 0.5f}), TextKey::ScoreCaption,
         kPale);
    view.firstRun = &Text(chart, "firstRun", onChart({0.0f, -10.0f}, {100.0f, kCellHeight}, {0.5f, 1.0f}), "");
    view.lastRun = &Text(chart, "lastRun", onChart({0.0f, -10.0f}, {100.0f, kCellHeight}, {0.5f, 1.0f}), "");
    Text(chart, "runCaption", At({1.0f, 0.0f}, {0.0f, -80.0f}, {240.0f, kCellHeight}, {1.0f, 1.0f}), TextKey::RunAxis,
         kPale);
    GameObject& mark =
        Text(chart, "bestMark", onChart({0.0f, 0.0f}, {140.0f, kCellHeight}, {0.5f, 0.0f}), TextKey::BestMark, kGold)
            .gameObject();
    // The view gets the rectangle, not the label: the words are fixed and the mark's place is what
    // can change.
    view.bestMark = mark.GetComponent<ElementRect>();
    return screen;
}

// The message takes its size from the layout, 40 narrower and 20 lower than the panel: 760 by 112
// leaves 720 by 92.
Toast& BuildToast(GameObject& canvas, const char* name, const RectLayout& layout) {
    GameObject& notice = Element(canvas, name, layout);
    Picture(notice, "panel", UiStyle::kPanel);
    // Lets presses through to what lies under the notice, so a toast in the middle of a run does
    // not swallow them.
    notice.GetComponent<ElementRect>()->SetHitTarget(false);
    Toast& toast = notice.AddComponent<Toast>();
    toast.label = &Text(notice, "message",
                        At({0.5f, 0.5f}, {0.0f, 0.0f}, {layout.size.x - 40.0f, layout.size.y - 20.0f}), "", kGold);
    notice.SetActive(false);
    return toast;
}
}  // namespace

RecordScreens RecordScreens::Build(const Places& places, const PlayerRecords& records, const Device& device) {
    RecordScreens screens;
    screens.leaderboard = &BuildLeaderboard(places.layer, records, device);
    screens.achievements = &BuildAchievements(places.layer, records, device);
    screens.stats = &BuildStats(places.layer, records, device);
    // Captures the pointer by value, because `screens` is a local that is gone once Build returns.
    // The other two screens get no button here; the caller opens them through the returned
    // pointers.
    Hud::AddServiceButton(places.serviceButtons, "stats", TextKey::Stats, "icon_stats")
        .AddClickAction([stats = screens.stats] { stats->SetActive(true); });
    // Under the seats, above the stage header and left of the power-ups' rings: the score, the
    // cash, the multiplier and the power-ups stay in sight.
    screens.achievementToast = &BuildToast(places.canvas, "achievementToast",
                                           At({0.5f, 1.0f}, {0.0f, -290.0f}, {760.0f, 112.0f}, {0.5f, 1.0f}));
    screens.shareToast = &BuildToast(places.canvas, "shareToast", At({0.5f, 0.5f}, {0.0f, 120.0f}, {960.0f, 200.0f}));
    // Set for this toast alone; the achievement's keeps the component's own default.
    screens.shareToast->showSeconds = 4.0f;
    return screens;
}
