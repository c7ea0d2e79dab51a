/*
 * Pins down when a scene calls the hooks of its components and how activation, destruction,
 * templates, lookups and child order behave. A recorder component writes each hook as "name.hook"
 * into the journal, and a test compares the journal with an exact sequence after driving frames
 * with Tick. Hooks are recorded as soon as components are added, so many tests clear the journal
 * before the frame they examine. OneShot lets a test change the scene from inside the step pass,
 * where the ordering rules matter most.
 */
#include <functional>

#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/scene/Euler.hpp"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class Lifecycle : public SceneFixture {};

// Runs a callback from its frame step, once.
class OneShot : public Component {
public:
    explicit OneShot(std::function<void()> action) : action_(std::move(action)) {}
    void FrameStep() override {
        // The member is emptied before the call, so the action cannot run a second time in a later
        // frame. The temporary holds the callable until it returns, which keeps its captures alive
        // meanwhile.
        if (action_) std::exchange(action_, nullptr)();
    }

private:
    std::function<void()> action_;
};
}  // namespace

// Create and activate run inside AddComponent, but start waits for the next frame and comes right
// before the first step.
TEST_F(Lifecycle, ActiveObjectCreatesAndActivatesAtOnceThenStartsInItsFirstFrame) {
    GameObject& object = scene.CreateObject("a");
    object.AddComponent<HookRecorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.create", "a.activate"));
    journal.clear();
    Tick();
    EXPECT_THAT(journal, ElementsAre("a.start", "a.step", "a.late"));
}

// Even creation is put off while the object is inactive. It happens once, at the first activation;
// switching off and on again repeats only deactivate and activate.
TEST_F(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    GameObject& object = scene.CreateObject("a");
    object.SetActive(false);
    object.AddComponent<HookRecorder>(journal, "a");
    Tick();
    EXPECT_THAT(journal, IsEmpty());

    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.activate", "a.deactivate", "a.activate"));
}

TEST_F(Lifecycle, ActivationSpreadsToChildrenThatAreActiveThemselves) {
    GameObject& parent = scene.CreateObject("parent");
    // Switched off before the children get their recorders, so no hook can run until the parent is
    // turned on.
    parent.SetActive(false);
    GameObject& on = scene.CreateObject("on", &parent);
    GameObject& off = scene.CreateObject("off", &parent);
    off.SetActive(false);
    on.AddComponent<HookRecorder>(journal, "on");
    off.AddComponent<HookRecorder>(journal, "off");

    parent.SetActive(true);
    EXPECT_TRUE(on.ActiveInHierarchy());
    EXPECT_FALSE(off.ActiveInHierarchy());
    parent.SetActive(false);
    // Nothing at all from "off": its own switch is off, so turning on the parent does not even
    // create its component.
    EXPECT_THAT(journal, ElementsAre("on.create", "on.activate", "on.deactivate"));
    // The object's own switch is untouched by its parent, which is why it comes back when the
    // parent does.
    EXPECT_TRUE(on.ActiveSelf());
}

// The object names run against the creation order, so sorting by name would fail. All steps come
// before the first late step.
TEST_F(Lifecycle, FrameStepsRunInCreationOrder) {
    scene.CreateObject("b").AddComponent<HookRecorder>(journal, "first");
    scene.CreateObject("a").AddComponent<HookRecorder>(journal, "second");
    Tick();
    journal.clear();
    Tick();
    EXPECT_THAT(journal, ElementsAre("first.step", "second.step", "first.late", "second.late"));
}

// The step passes skip components that take no step; those that do must be reached in creation
// order however many others lie between them, after objects before them are destroyed, and
// after they are switched off and on again.
TEST_F(Lifecycle, StepsReachEveryStepperAmongManyThatTakeNone) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        GameObject& object = scene.CreateObject("o" + std::to_string(i));
        object.AddComponent<Component>();  // draws, or waits parked: no step of its own
        // Recorders sit near the start, in the middle and near the end, with long runs of
        // components without a step between them.
        if (i == 3 || i == 19 || i == 38) object.AddComponent<HookRecorder>(journal, "r" + std::to_string(i));
        objects.push_back(&object);
    }
    Tick(2);
    scene.Destroy(*objects[0]);
    scene.Destroy(*objects[10]);
    // Destruction is carried out at the end of this frame. The pointers at 0 and 10 stay in the
    // list but must not be used from here on.
    Tick();
    objects[19]->SetActive(false);
    objects[19]->SetActive(true);
    objects[38]->SetActive(false);
    journal.clear();
    Tick();
    // Object 19 was switched off and on between frames, so it steps at once and keeps its place;
    // 38 is still off and is passed over.
    EXPECT_THAT(journal, ElementsAre("r3.step", "r19.step", "r3.late", "r19.late"));
    objects[38]->SetActive(true);
    journal.clear();
    Tick();
    // 38 returns after 19, at the place its creation gave it.
    EXPECT_THAT(journal, ElementsAre("r3.step", "r19.step", "r38.step", "r3.late", "r19.late", "r38.late"));
}

TEST_F(Lifecycle, ObjectActivatedDuringTheStepPassStepsFromTheNextFrame) {
    GameObject& later = scene.CreateObject("later");
    later.AddComponent<HookRecorder>(journal, "later");
    Tick();  // started once, so only the activation rule can hold it back
    later.SetActive(false);
    // The switcher comes first in creation order, so `later` would be reached in the same pass.
    GameObject& switcher = scene.CreateObject("switcher");
    switcher.AddComponent<OneShot>([&] { later.SetActive(true); });
    journal.clear();

    Tick();
    // Neither step nor late appears: the object sits out the rest of the frame in which it was
    // activated.
    EXPECT_THAT(journal, ElementsAre("later.activate"));
    journal.clear();
    Tick();
    EXPECT_THAT(journal, ElementsAre("later.step", "later.late"));
}

// Creation and activation happen at once, in the middle of the pass, while start, step and late
// all wait for the next frame.
TEST_F(Lifecycle, ObjectCreatedDuringTheStepPassStartsAndStepsInTheNextFrame) {
    scene.CreateObject("maker").AddComponent<OneShot>(
        [&] { scene.CreateObject("made").AddComponent<HookRecorder>(journal, "made"); });
    Tick();
    EXPECT_THAT(journal, ElementsAre("made.create", "made.activate"));
    journal.clear();
    Tick();
    EXPECT_THAT(journal, ElementsAre("made.start", "made.step", "made.late"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEnd) {
    GameObject& doomed = scene.CreateObject("doomed");
    doomed.AddComponent<HookRecorder>(journal, "doomed");
    scene.CreateObject("child", &doomed).AddComponent<HookRecorder>(journal, "child");
    scene.CreateObject("killer").AddComponent<OneShot>([&] {
        scene.Destroy(doomed);
        scene.Destroy(doomed);  // asking twice is harmless
    });
    journal.clear();

    Tick();
    // Although destruction is asked for during the step pass, both objects still get their late
    // step. At the frame end both are deactivated before either is destroyed, parent before child,
    // and the second request adds no further hooks.
    EXPECT_THAT(journal,
                ElementsAre("doomed.start", "child.start", "doomed.step", "child.step", "doomed.late", "child.late",
                            "doomed.deactivate", "child.deactivate", "doomed.destroy", "child.destroy"));
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
}

// SeesChildren is added before the two parts exist. If its create hook ran inside AddComponent, as
// on an ordinary active object, it would count 0 children and not 2.
TEST_F(Lifecycle, TemplateIsBuiltWholeBeforeAnyHookRuns) {
    struct SeesChildren : Component {
        std::size_t childrenAtCreate = 0;
        void OnCreate() override { childrenAtCreate = gameObject().ChildCount(); }
    };
    const Template group{"group", [](GameObject& root) {
                             root.AddComponent<SeesChildren>();
                             root.scene().CreateObject("part", &root);
                             root.scene().CreateObject("part", &root);
                         }};
    GameObject& made = scene.Instantiate(group, {1, 2, 3}, Euler::ToQuat({0, 90, 0}));
    EXPECT_EQ(made.GetComponent<SeesChildren>()->childrenAtCreate, 2u);
    EXPECT_TRUE(made.ActiveInHierarchy());
    EXPECT_EQ(made.transform().Position(), glm::vec3(1, 2, 3));
    // Compared with a tolerance because the angle has gone from degrees to a quaternion and back.
    EXPECT_NEAR(made.transform().EulerAngles().y, 90.0f, 1e-3f);

    // The last field makes the instance start switched off.
    const Template parked{"parked", [](GameObject& root) { root.AddComponent<SeesChildren>(); }, false};
    EXPECT_FALSE(scene.Instantiate(parked, {}, {1, 0, 0, 0}).ActiveSelf());
}

TEST_F(Lifecycle, LookupsFollowTheHierarchy) {
    struct Marker : Component {};
    GameObject& top = scene.CreateObject("top");
    GameObject& middle = scene.CreateObject("middle", &top);
    GameObject& hidden = scene.CreateObject("hidden", &middle);
    Marker& onTop = top.AddComponent<Marker>();
    Marker& onHidden = hidden.AddComponent<Marker>();
    hidden.SetActive(false);

    // A plain lookup sees only the object itself; the variants below climb to ancestors or go down
    // to descendants.
    EXPECT_EQ(middle.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), &onTop);
    EXPECT_EQ(middle.GetComponentInChildren<Marker>(), nullptr);  // only active descendants count
    hidden.SetActive(true);
    EXPECT_EQ(middle.GetComponentInChildren<Marker>(), &onHidden);
    std::vector<Marker*> all;
    top.GetComponentsInChildren(all);
    // The search includes the object it starts from and lists it first. The hidden one is found
    // because it has been switched on by now.
    EXPECT_THAT(all, ElementsAre(&onTop, &onHidden));
    EXPECT_EQ(scene.FindComponent<Marker>(), &onTop);
}

TEST_F(Lifecycle, FrameDeltaIsKeptSaneWhateverTheClockSays) {
    scene.Tick(5.0f);
    EXPECT_FLOAT_EQ(scene.Time().deltaTime, Scene::kMaxFrameDelta);
    scene.Tick(-1.0f);
    EXPECT_FLOAT_EQ(scene.Time().deltaTime, 0.0f);
    // NaN needs a check of its own, since every ordered comparison with it is false and a plain
    // clamp could let it through. Once added to the running time it would stay there for good.
    scene.Tick(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(scene.Time().deltaTime, 0.0f);
    EXPECT_EQ(scene.Time().frameCount, 3u);
    // The three frames add the maximum, 0 and 0, so the total equals one maximum delta, while the
    // frame counter still counts all three.
    EXPECT_NEAR(scene.Time().time, Scene::kMaxFrameDelta, 1e-6);
}

TEST_F(Lifecycle, ChildrenKeepTheirOrderAsSiblingsLeaveFromAnywhere) {
    GameObject& holder = scene.CreateObject("holder");
    GameObject& elsewhere = scene.CreateObject("elsewhere");
    std::vector<GameObject*> children;
    for (int i = 0; i < 100; ++i) children.push_back(&scene.CreateObject("c" + std::to_string(i), &holder));
    // Every other one leaves, the last one too, then some come back at the end: the holes close
    // behind a lookup by index and behind arrivals alike.
    for (int i = 0; i < 100; i += 2) children[i]->SetParent(&elsewhere);
    // 50 even children and c99 have left, so 49 remain, c1 to c97. When c0 and c50 return the
    // holder has 51 and elsewhere has 49.
    children[99]->SetParent(&elsewhere);
    EXPECT_EQ(holder.FindChild("c0"), nullptr);
    EXPECT_EQ(holder.FindChild("c51"), children[51]);
    children[0]->SetParent(&holder);
    children[50]->SetParent(&holder);

    std::vector<std::string> names;
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) names.push_back(holder.Child(i).Name());
    std::vector<std::string> expected;
    for (int i = 1; i < 99; i += 2) expected.push_back("c" + std::to_string(i));
    // Returning children go to the end in the order they arrive, not back to their former places.
    expected.push_back("c0");
    expected.push_back("c50");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(elsewhere.ChildCount(), 49u);
    // Elsewhere keeps 48 even children at 0 to 47, so c99, which arrived after them, has closed up
    // to index 48.
    EXPECT_EQ(&elsewhere.Child(48), children[99]);
}

TEST_F(Lifecycle, AStepThatSwitchesOffALaterComponentKeepsItFromSteppingThatFrame) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 150; ++i) {  // more components than one word of step bits holds
        GameObject& object = scene.CreateObject("o" + std::to_string(i));
        object.AddComponent<Component>();
        // Counting the components added here from 0, the recorders are numbers 3, 43, 74 and 145
        // and the switching one is 22. If a word has 64 bits, 43 shares its word with 22 and 145
        // lies two words further on, so both a word already being read and a later one are
        // covered.
        if (i == 2 || i == 40 || i == 70 || i == 140) object.AddComponent<HookRecorder>(journal, std::to_string(i));
        if (i == 20)
            object.AddComponent<OneShot>([&] {
                // The list is captured by reference and is complete by the time this runs, as the
                // action waits for the first Tick.
                objects[40]->SetActive(false);
                objects[140]->SetActive(false);
            });
        objects.push_back(&object);
    }
    journal.clear();
    Tick();
    // All four start because starts run before the step pass. Objects 40 and 140 are then switched
    // off ahead of their turn and get neither step nor late, while 70, lying between them, is
    // still reached.
    EXPECT_THAT(journal, ElementsAre("2.start", "40.start", "70.start", "140.start", "2.step", "40.deactivate",
                                     "140.deactivate", "70.step", "2.late", "70.late"));
}
