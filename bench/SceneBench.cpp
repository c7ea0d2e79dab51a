// One Tick of a busy scene: 1,000 active objects with two small components each and 100
// running timed tasks. Reports the cost per component step and heap allocations per tick.
#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "platform/scene/Scene.hpp"

namespace {
class Drift : public Component {
public:
    void FrameStep() override { transform().Translate({0.0f, 0.0f, -10.0f * Time().deltaTime}); }
};

class Pulse : public Component {
public:
    void FrameStep() override {
        phase_ += Time().deltaTime;
        if (phase_ > 1.0f) phase_ -= 1.0f;
    }
    Task Blink() {
        for (;;) {
            ++blinks_;
            co_await WaitSeconds{0.05f};
            co_await NextFrame{};
        }
    }

private:
    float phase_ = 0.0f;
    int blinks_ = 0;
};

void SceneTick(benchmark::State& state) {
    constexpr int kObjects = 1000;
    constexpr int kTasks = 100;
    constexpr float kDelta = 1.0f / 60.0f;
    Scene scene;
    GameObject& holder = scene.CreateObject("holder");
    for (int i = 0; i < kObjects; ++i) {
        GameObject& object = scene.CreateObject("object", &holder);
        object.transform().SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
        object.AddComponent<Drift>();
        Pulse& pulse = object.AddComponent<Pulse>();
        if (i < kTasks) pulse.StartTask(pulse.Blink());
    }
    for (int i = 0; i < 120; ++i) scene.Tick(kDelta);  // warm: every pool and buffer at size

    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state) scene.Tick(kDelta);
    const double ticks = static_cast<double>(state.iterations());
    state.counters["allocs_per_tick"] = static_cast<double>(AllocationCounter::Count() - before) / ticks;
    state.counters["ns_per_component_step"] =
        benchmark::Counter(ticks * 2 * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SceneTick)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
