// The lane workload (the README's bench_lane): a pool of 2N trigger cubes spawned into a moving
// lane, spinning and moving, a ship body weaving across it and a score text, once on the engine
// and once as a plain loop over 32-byte records reached through an index list, the same
// arithmetic with nothing of the engine. Every frame is timed on its own; reports the mean and
// median frame, the mean active count, spawns, skips, hits, heap allocations per frame and, on
// the engine's rows, its mean frame against the plain loop's at the same N. The engine runs with
// each object's motion stepped by components of its own, the despawn check after them and before
// them (a pose read and then moved by a later component of the same object), and with the motion
// as data the scene's motion pass applies (Motion), the despawn check the only step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "AllocationCounter.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Motion.hpp"
#include "platform/scene/Scene.hpp"

namespace {
constexpr float kDelta = 1.0f / 60.0f;
constexpr int kWarmFrames = 500;
constexpr int kFrames = 10000;
constexpr std::uint64_t kSeed = 11;
constexpr float kLaneSpeed = 10.0f;   // m/s toward -z
constexpr float kMoverSpeed = 1.0f;   // m/s along the mover's own -z
constexpr float kSpinDegrees = 2.0f;  // per second, about the object's own y
constexpr float kSpawnZ = 40.0f;      // world z of a spawn
constexpr float kDespawnZ = -15.0f;   // world z at which an object is parked
constexpr float kSpawnMinX = -10.0f;  // world x of a spawn, uniform in [min, max]
constexpr float kSpawnMaxX = 11.0f;
constexpr float kShipSway = 8.0f;  // the ship's x is kShipSway sin t
constexpr float kShipRadius = 1.0f;
constexpr float kCubeHalf = 0.5f;
constexpr float kScorePerSecond = 15.0f;
constexpr double kSpawnSpacing = 5.1;  // seconds between spawns times N

// What both versions count.
struct Tally {
    long spawns = 0;
    long skips = 0;
    long hits = 0;
    int active = 0;
};

// The text a score shows, formatted into a string that keeps its buffer.
void FormatScore(float score, std::string& text) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(score));
    text.assign(digits, static_cast<std::size_t>(length));
}

// --- The engine ----------------------------------------------------------------------------

class LaneObject;

// The pool of parked objects, shared by the spawner and every object.
struct Pool {
    GameObject* holder = nullptr;
    GameObject* lane = nullptr;
    std::vector<LaneObject*> parked;
    Tally tally;
};

// Parks itself at the end of the lane or when the ship meets it.
class LaneObject : public Component {
public:
    LaneObject(Pool& pool, Volume& volume) : pool_(pool), volume_(volume) {}

    void Spawn(float x) {
        gameObject().SetParent(pool_.lane);
        transform().SetPosition({x, 0.0f, kSpawnZ});
        volume_.SetEnabled(true);
        gameObject().SetActive(true);
        ++pool_.tally.active;
    }
    void Park() {
        gameObject().SetActive(false);
        volume_.SetEnabled(false);
        gameObject().SetParent(pool_.holder);
        pool_.parked.push_back(this);
        --pool_.tally.active;
    }

    void FrameStep() override {
        if (transform().Position().z <= kDespawnZ) Park();
    }
    void OnTriggerEnter(Volume&) override {
        ++pool_.tally.hits;
        Park();
    }

private:
    Pool& pool_;
    Volume& volume_;
};

class Spawner : public Component {
public:
    Spawner(Pool& pool, int n) : pool_(pool), spacing_(kSpawnSpacing / n) {}

    void FrameStep() override {
        elapsed_ += Time().deltaTime;
        while (elapsed_ >= due_) {
            Spawn();
            due_ += spacing_;
        }
    }

private:
    void Spawn() {
        std::vector<LaneObject*>& parked = pool_.parked;
        if (parked.empty()) {
            ++pool_.tally.skips;
            return;
        }
        const int at = Rand().Range(0, static_cast<int>(parked.size()));
        LaneObject* object = parked[at];
        parked[at] = parked.back();
        parked.pop_back();
        object->Spawn(Rand().Range(kSpawnMinX, kSpawnMaxX));
        ++pool_.tally.spawns;
    }

    Pool& pool_;
    double spacing_;
    double elapsed_ = 0.0;
    double due_ = 0.0;
};

class LaneDrift : public Component {
public:
    void FrameStep() override { transform().Translate({0.0f, 0.0f, -kLaneSpeed * Time().deltaTime}, Space::World); }
};

// Keeps its turn for the frame's delta, which is the same frame after frame.
class Spin : public Component {
public:
    void FrameStep() override {
        const float delta = Time().deltaTime;
        if (delta != delta_) {
            delta_ = delta;
            turn_ = glm::angleAxis(glm::radians(kSpinDegrees * delta), glm::vec3(0, 1, 0));
        }
        transform().Rotate(turn_);
    }

private:
    float delta_ = 0.0f;
    glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
};

class Mover : public Component {
public:
    void FrameStep() override { transform().Translate({0.0f, 0.0f, -kMoverSpeed * Time().deltaTime}); }
};

class ShipPath : public Component {
public:
    void FrameStep() override { transform().SetPosition({kShipSway * std::sin(Time().Now()), 0.0f, 0.0f}); }
};

class Score : public Component {
public:
    Score() { text_.reserve(16); }
    void FrameStep() override {
        score_ += kScorePerSecond * Time().deltaTime;
        FormatScore(score_, text_);
    }

private:
    float score_ = 0.0f;
    std::string text_;
};

// How an object moves: by components stepped after its despawn check or before it, or as data.
enum class CheckOrder { kLast, kFirst, kMotionData };

class EngineLane {
public:
    EngineLane(int n, CheckOrder order) {
        // The spawner is made first: its step is the first of the frame.
        scene_.CreateObject("spawner").AddComponent<Spawner>(pool_, n);
        pool_.holder = &scene_.CreateObject("pool");
        pool_.lane = &scene_.CreateObject("lane");
        if (order == CheckOrder::kMotionData)
            pool_.lane->AddComponent<Motion>(glm::vec3(0.0f, 0.0f, -kLaneSpeed), Space::World);
        else
            pool_.lane->AddComponent<LaneDrift>();
        GameObject& ship = scene_.CreateObject("ship");
        ship.AddComponent<Body>();
        ship.AddComponent<SphereVolume>(kShipRadius);
        ship.AddComponent<ShipPath>();
        scene_.CreateObject("score").AddComponent<Score>();

        const int size = 2 * n;
        pool_.parked.reserve(size);
        for (int i = 0; i < size; ++i) {
            GameObject& object = scene_.CreateObject("cube", pool_.holder);
            object.SetActive(false);
            Volume& volume = object.AddComponent<BoxVolume>(glm::vec3(2.0f * kCubeHalf));
            volume.SetEnabled(false);
            object.AddComponent<MeshRenderer>(MeshShape::Cube, nullptr);
            if (order == CheckOrder::kFirst) pool_.parked.push_back(&object.AddComponent<LaneObject>(pool_, volume));
            if (order == CheckOrder::kMotionData) {
                if (i % 2 == 0)
                    object.AddComponent<Motion>(glm::vec3(0.0f), Space::Self, glm::vec3(0, 1, 0), kSpinDegrees);
                else if (i % 4 == 1)
                    object.AddComponent<Motion>(glm::vec3(0.0f, 0.0f, -kMoverSpeed));
            } else if (i % 2 == 0) {
                object.AddComponent<Spin>();
            } else if (i % 4 == 1) {
                object.AddComponent<Mover>();
            }
            if (order != CheckOrder::kFirst) pool_.parked.push_back(&object.AddComponent<LaneObject>(pool_, volume));
        }
    }

    void Frame() { scene_.Tick(kDelta); }
    const Tally& Counts() const { return pool_.tally; }

private:
    Pool pool_;
    Scene scene_{kSeed};
};

// --- The plain loop ------------------------------------------------------------------------

enum Behaviour : std::uint32_t { kNone, kSpins, kMoves };

// One object: its pose in its holder's frame and what it does. Parked ones sit where they
// stopped, folded into the pool holder's frame (the origin), as the engine keeps their pose.
struct Record {
    glm::vec3 position;
    glm::quat rotation;
    Behaviour behaviour;
};
static_assert(sizeof(Record) == 32);

class PlainLane {
public:
    explicit PlainLane(int n) : records_(2 * n), spacing_(kSpawnSpacing / n), random_(kSeed) {
        active_.reserve(records_.size());
        parked_.reserve(records_.size());
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Behaviour behaviour = i % 2 == 0 ? kSpins : i % 4 == 1 ? kMoves : kNone;
            records_[i] = Record{glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), behaviour};
            parked_.push_back(static_cast<std::uint32_t>(i));
        }
        scoreText_.reserve(16);
    }

    void Frame() {
        time_ += kDelta;
        Meet();
        Spawn();
        laneZ_ -= kLaneSpeed * kDelta;
        shipX_ = kShipSway * std::sin(static_cast<float>(time_));
        const glm::quat turn = glm::angleAxis(glm::radians(kSpinDegrees * kDelta), glm::vec3(0, 1, 0));
        const glm::vec3 move(0.0f, 0.0f, -kMoverSpeed * kDelta);
        for (std::size_t i = 0; i < active_.size();) {
            Record& record = records_[active_[i]];
            if (record.behaviour == kSpins)
                record.rotation = glm::normalize(record.rotation * turn);
            else if (record.behaviour == kMoves)
                record.position += record.rotation * move;
            if (laneZ_ + record.position.z <= kDespawnZ) {
                Park(i);
                continue;  // the last one took its place
            }
            ++i;
        }
        score_ += kScorePerSecond * kDelta;
        FormatScore(score_, scoreText_);
    }
    const Tally& Counts() const { return tally_; }

private:
    // Each cube's world box and its bounds against the ship's sphere; the closest point of the
    // boxes whose bounds meet it.
    void Meet() {
        const glm::vec3 ship(shipX_, 0.0f, 0.0f);
        const glm::vec3 lane(0.0f, 0.0f, laneZ_);
        const float reach = kShipRadius + 1e-5f;
        for (std::size_t i = 0; i < active_.size();) {
            const Record& record = records_[active_[i]];
            const glm::vec3 center = lane + record.position;
            const glm::mat3 axes = glm::mat3_cast(record.rotation);
            const glm::vec3 extents = (glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2])) * kCubeHalf;
            const glm::vec3 gap = glm::abs(center - ship) - (extents + kShipRadius);
            if (gap.x <= 1e-5f && gap.y <= 1e-5f && gap.z <= 1e-5f) {
                const glm::vec3 offset = ship - center;
                glm::vec3 closest = center;
                for (int a = 0; a < 3; ++a)
                    closest += std::clamp(glm::dot(offset, axes[a]), -kCubeHalf, kCubeHalf) * axes[a];
                const glm::vec3 apart = closest - ship;
                if (glm::dot(apart, apart) <= reach * reach) {
                    ++tally_.hits;
                    Park(i);
                    continue;
                }
            }
            ++i;
        }
    }

    void Spawn() {
        elapsed_ += kDelta;
        while (elapsed_ >= due_) {
            due_ += spacing_;
            if (parked_.empty()) {
                ++tally_.skips;
                continue;
            }
            const int at = random_.Range(0, static_cast<int>(parked_.size()));
            const std::uint32_t index = parked_[at];
            parked_[at] = parked_.back();
            parked_.pop_back();
            records_[index].position = {random_.Range(kSpawnMinX, kSpawnMaxX), 0.0f, kSpawnZ - laneZ_};
            active_.push_back(index);
            ++tally_.spawns;
            ++tally_.active;
        }
    }

    // Takes the object at `listed` in the active list off it, the last one in its place.
    void Park(std::size_t listed) {
        const std::uint32_t index = active_[listed];
        active_[listed] = active_.back();
        active_.pop_back();
        records_[index].position.z += laneZ_;
        parked_.push_back(index);
        --tally_.active;
    }

    std::vector<Record> records_;
    std::vector<std::uint32_t> active_;
    std::vector<std::uint32_t> parked_;
    double spacing_;
    double elapsed_ = 0.0;
    double due_ = 0.0;
    double time_ = 0.0;
    float laneZ_ = 0.0f;
    float shipX_ = 0.0f;
    float score_ = 0.0f;
    std::string scoreText_;
    Random random_;
    Tally tally_;
};

// --- Measuring -----------------------------------------------------------------------------

std::map<int, double>& PlainMeans() {
    static std::map<int, double> means;  // µs per frame, by N
    return means;
}

// Runs the warm frames, then times every frame on its own; returns the mean in µs.
template <class Lane, class... Args>
double Measure(benchmark::State& state, const Args&... args) {
    std::vector<double> frames(kFrames);
    double mean = 0.0;
    for (auto _ : state) {
        Lane lane(args...);
        for (int i = 0; i < kWarmFrames; ++i) lane.Frame();
        const Tally warm = lane.Counts();
        double activeSum = 0.0;
        const std::size_t allocationsBefore = AllocationCounter::Count();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            lane.Frame();
            const auto end = std::chrono::steady_clock::now();
            frames[i] = std::chrono::duration<double, std::micro>(end - start).count();
            activeSum += lane.Counts().active;
        }
        const std::size_t allocations = AllocationCounter::Count() - allocationsBefore;
        double total = 0.0;
        for (double frame : frames) total += frame;
        mean = total / kFrames;
        std::nth_element(frames.begin(), frames.begin() + kFrames / 2, frames.end());
        const double activeMean = activeSum / kFrames;
        const Tally& counts = lane.Counts();
        state.SetIterationTime(total * 1e-6);
        state.counters["mean_us"] = mean;
        state.counters["median_us"] = frames[kFrames / 2];
        state.counters["active"] = activeMean;
        state.counters["ns_per_active"] = 1e3 * mean / activeMean;
        state.counters["spawns"] = static_cast<double>(counts.spawns - warm.spawns);
        state.counters["skips"] = static_cast<double>(counts.skips - warm.skips);
        state.counters["hits"] = static_cast<double>(counts.hits - warm.hits);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
    }
    return mean;
}

void LanePlain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PlainMeans()[n] = Measure<PlainLane>(state, n);
}

void LaneEngine(benchmark::State& state, CheckOrder order) {
    const int n = static_cast<int>(state.range(0));
    const double mean = Measure<EngineLane>(state, n, order);
    if (const auto plain = PlainMeans().find(n); plain != PlainMeans().end())
        state.counters["x_plain"] = mean / plain->second;
}

// The plain rows first: the engine's rows set themselves against them.
BENCHMARK(LanePlain)->ArgName("N")->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
void EngineRows(benchmark::internal::Benchmark* rows) {
    rows->ArgName("N")->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->Iterations(1)->UseManualTime()->Unit(
        benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(LaneEngine, CheckLast, CheckOrder::kLast)->Apply(EngineRows);
BENCHMARK_CAPTURE(LaneEngine, CheckFirst, CheckOrder::kFirst)->Apply(EngineRows);
BENCHMARK_CAPTURE(LaneEngine, MotionData, CheckOrder::kMotionData)->Apply(EngineRows);
}  // namespace

BENCHMARK_MAIN();
