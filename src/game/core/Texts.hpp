#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/core/Language.hpp"

// Every text the player reads, by what it says. Each has a row in the table in Texts.cpp with one
// entry per language; the build refuses a row out of place or an entry left empty.
enum class TextKey {
    // The hold screen and the load screen.
    Title,
    Tagline,
    Loading,
    HoldToFly,
    WatchVideo,
    Shop,
    Settings,
    Share,
    Ranks,
    Awards,
    Stats,
    NoVideo,
    // The run's results and the popups around it.
    RunOver,
    ScoreCaption,
    CashCaption,
    BestCaption,
    NewRecord,
    Ok,
    RunCash,
    Earned,
    WithVideo,
    DoubleIt,
    NoThanks,
    DailyReward,
    Collect,
    Retry,
    PlayOffline,
    NoInternet,
    NoServices,
    // The stages' headers.
    FlightSchool,
    OpenSpace,
    AsteroidField,
    Warp,
    BattleZone,
    // The shop.
    Garage,
    ShopHint,
    Buy,
    Back,
    Max,
    MainEngine,
    SideThrusters,
    ReverseThrusters,
    Acceleration,
    Hull,
    RoomToFallBack,
    Shield,
    Magnet,
    ScoreX2,
    // The settings.
    Music,
    Effects,
    Vibration,
    ReducedMotion,
    LanguageCaption,
    On,
    Off,
    ResetProgress,
    ResetQuestion,
    Reset,
    Cancel,
    // The record screens and their notices. "{0}", "{1}"… stand for what the code fills in.
    BestRuns,
    PlaceHeading,
    ScoreHeading,
    StagesHeading,
    DateHeading,
    NoRunsYet,
    DailyBest,
    DailyNotFlown,
    DailyLaneButton,
    DailyGhost,
    StageLegend,
    MarkSpace,
    MarkAsteroids,
    MarkWarp,
    MarkBattle,
    MarkFlightSchool,
    AchievementsTitle,
    EarnedCount,
    EarnedOn,
    NotYet,
    YourRuns,
    RunAxis,
    BestMark,
    FlyToSeeRuns,
    SummaryOneRun,
    SummaryRuns,
    AchievementToast,
    PictureSaved,
    PictureNotSaved,
    PictureShareSheet,
    PictureDownloaded,
    SaveNotWritten,
    SaveHeldElsewhere,
    SaveHeldQuestion,
    TakeOver,
    PlayWithoutSaving,
    SaveTakenOver,
    // The pause and what the browser's page says when it cannot show the game.
    Paused,
    GoOn,
    SoundOn,
    SoundOff,
    TurnPhone,
    GraphicsLost,
    NoWebGl,
    // The achievements' titles and goals, in AchievementList's order.
    FirstFare,
    FirstFareGoal,
    FullHouse,
    FullHouseGoal,
    BigFare,
    BigFareGoal,
    Ferryman,
    FerrymanGoal,
    Graduate,
    GraduateGoal,
    RockSteady,
    RockSteadyGoal,
    WarpSpeed,
    WarpSpeedGoal,
    IntoTheFire,
    IntoTheFireGoal,
    TenThousand,
    TenThousandGoal,
    HighFlyer,
    HighFlyerGoal,
    LongHaul,
    LongHaulGoal,
    CloseCall,
    CloseCallGoal,
    TuneUp,
    TuneUpGoal,
    TopOfTheLine,
    TopOfTheLineGoal,
    Regular,
    RegularGoal,
    // Said beside play: an upgrade out of reach, the first run's lesson, and the line over a demo
    // or a replay.
    NotEnough,
    NoConnection,
    GameServices,
    LessonSteer,
    LessonPickUp,
    LessonDeliver,
    DemoClickToPlay,
    DemoNextRunYours,
    ReplaySpeed,
    ReplayEnd,
    // A duration in the shop, in seconds.
    Seconds,
    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextKey::Count);

// The table and the language it answers in. The language is the process's, as the records are:
// English until Use, and a new game session puts English back.
namespace Texts {

void Use(Language language);
Language Current();
// In the current language; the text stays valid for the whole program.
std::string_view Get(TextKey key);
std::string_view Get(TextKey key, Language language);
// A language's own name for itself, the same whatever the current language.
std::string_view NativeName(Language language);
// `pattern` with each "{n}" replaced by the n-th of `values` (from 0), so that a language puts
// the figures where its word order wants them; a mark with no value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
// Get(key) filled in.
std::string Format(TextKey key, std::initializer_list<std::string_view> values);

}  // namespace Texts
