#include <cmath>

#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Counts the contacts the body hears of, so that the pass does real narrow-phase work.
class ContactCounter : public Component {
public:
    void OnTriggerEnter(Volume&) override { ++contacts; }
    void OnTriggerStay(Volume&) override { ++contacts; }
    long contacts = 0;
};

// `count` lane volumes, spheres and turned boxes in turn, under a scrolling holder, and one body:
// a destroyer volume across the lane that overlaps a few of them at a time.
struct Lane {
    explicit Lane(int count) : length(10.0f * count) {
        for (int i = 0; i < count; ++i) {
            GameObject& object = scene.CreateObject("obstacle", &holder);
            object.transform().SetPosition({scene.Rand().Range(-10.0f, 10.0f), 0, scene.Rand().Range(0.0f, length)});
            object.transform().SetEulerAngles({0, scene.Rand().Range(0.0f, 90.0f), 0});
            if (i % 2 == 0)
                object.AddComponent<SphereVolume>(1.0f);
            else
                object.AddComponent<BoxVolume>(glm::vec3(2.0f));
        }
        destroyer.transform().SetPosition({0, 0, 0.5f * length});
        destroyer.AddComponent<Body>();
        destroyer.AddComponent<BoxVolume>(glm::vec3(22, 4, 30));
    }

    // Carries the far half of the lane past the destroyer, then starts over.
    void Scroll() {
        offset = std::fmod(offset + 0.5f, 0.5f * length);
        holder.transform().SetPosition({0, 0, -offset});
    }

    Scene scene;
    float length;
    float offset = 0.0f;
    GameObject& holder = scene.CreateObject("lane");
    GameObject& destroyer = scene.CreateObject("destroyer");
    ContactCounter& counter = destroyer.AddComponent<ContactCounter>();
};

void TriggerPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Lane lane(count);
    TriggerWorld& world = lane.scene.Triggers();
    for (int i = 0; i < 100; ++i) {  // warm: every buffer at its working size
        lane.Scroll();
        world.RunPass();
    }
    const std::size_t allocationsBefore = AllocationCounter::Count();
    const long contactsBefore = lane.counter.contacts;
    for (auto _ : state) {
        lane.Scroll();
        world.RunPass();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["allocs/pass"] = static_cast<double>(AllocationCounter::Count() - allocationsBefore) / passes;
    state.counters["contacts/pass"] = static_cast<double>(lane.counter.contacts - contactsBefore) / passes;
    state.SetComplexityN(count);
}
BENCHMARK(TriggerPass)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
}  // namespace

BENCHMARK_MAIN();
