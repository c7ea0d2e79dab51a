#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {
// Writes each trigger callback as "<object>.<hook> <other object>"; may react to enters.
class ContactRecorder : public Component {
public:
    using Reaction = std::function<void(GameObject& self, Volume& other)>;
    // The journal is held by reference and must outlive the recorder. The reaction may be empty.
    ContactRecorder(std::vector<std::string>& journal, Reaction onEnter)
        : journal_(journal), onEnter_(std::move(onEnter)) {}

    void OnTriggerEnter(Volume& other) override {
        // Noted before the reaction runs, so the entry is there even when the reaction switches
        // off or destroys one of the two objects.
        Note("enter", other);
        // Calling an empty std::function throws, hence the test; crates and plain balls come
        // without a reaction.
        if (onEnter_) onEnter_(gameObject(), other);
    }
    void OnTriggerStay(Volume& other) override { Note("stay", other); }
    void OnTriggerExit(Volume& other) override { Note("exit", other); }

private:
    // Reads the other object's name during the callback. An exit caused by destroying that object
    // therefore has to arrive while it can still be read.
    void Note(const char* hook, Volume& other) {
        journal_.push_back(gameObject().Name() + "." + hook + " " + other.gameObject().Name());
    }
    std::vector<std::string>& journal_;
    Reaction onEnter_;
};

// The names of what its object touches now.
class ContactSet : public Component {
public:
    // With enters and exits properly paired, the set equals what is touched now. It is keyed by
    // object name, so it suits objects with distinct names and one volume each.
    void OnTriggerEnter(Volume& other) override { names.insert(other.gameObject().Name()); }
    void OnTriggerExit(Volume& other) override { names.erase(other.gameObject().Name()); }
    std::set<std::string> names;
};

// Builds the objects for the tests below. Balls and crates have no Body and stand for things in
// the lane; a Ship is a ball with a Body added. Two balls touch up to a distance of 2, the sum of
// their radii.
class Triggers : public SceneFixture {
protected:
    // An object with a unit sphere volume and a recorder.
    GameObject& Ball(std::string name, glm::vec3 position, GameObject* parent = nullptr,
                     ContactRecorder::Reaction onEnter = {}) {
        GameObject& object = Place(std::move(name), position, parent);
        object.AddComponent<SphereVolume>(1.0f);
        object.AddComponent<ContactRecorder>(journal, std::move(onEnter));
        return object;
    }
    GameObject& Crate(std::string name, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject& object = Place(std::move(name), position, parent);
        object.AddComponent<BoxVolume>(glm::vec3(2.0f));
        object.AddComponent<ContactRecorder>(journal, nullptr);
        return object;
    }
    GameObject& Ship(std::string name, glm::vec3 position, ContactRecorder::Reaction onEnter = {}) {
        GameObject& object = Ball(std::move(name), position, nullptr, std::move(onEnter));
        object.AddComponent<Body>();
        return object;
    }

private:
    // Positions the object before its volume is added, so the first pass already finds it in
    // place.
    GameObject& Place(std::string name, glm::vec3 position, GameObject* parent) {
        GameObject& object = scene.CreateObject(std::move(name), parent);
        object.transform().SetPosition(position);
        return object;
    }
};
}  // namespace

// The coin and the rock overlap, but neither belongs to a body, so no entry joins them; port and
// starboard overlap too, but share the body of the tug. The shield has its own volume and recorder
// and reports apart from the ship. The coin comes before the rock although it lies further along
// z, so the order is that of creation and not of position.
TEST_F(Triggers, BodiesMeetEveryOtherVolumeButLaneVolumesAndOneBodysVolumesNeverMeet) {
    GameObject& ship = Ship("ship", {0, 0, 0});
    Ball("shield", {0, 0, 0.5f}, &ship);
    Ball("coin", {0, 0, 1});
    Crate("rock", {0, 0, -1});  // touches the coin
    GameObject& station = Ball("station", {10, 0, 0});
    Ball("door", {10, 0, 0.5f}, &station).AddComponent<Body>();  // a body under a lane object
    Ship("destroyer", {20, 0, 0});
    Ship("hauler", {20, 0, 1.5f});
    GameObject& tug = scene.CreateObject("tug");
    tug.AddComponent<Body>();
    Ball("port", {30, 0, 0}, &tug);  // siblings of one body
    Ball("starboard", {30, 0, 1}, &tug);

    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter coin", "coin.enter ship", "ship.enter rock", "rock.enter ship",
                                     "shield.enter coin", "coin.enter shield", "shield.enter rock", "rock.enter shield",
                                     "destroyer.enter hauler", "hauler.enter destroyer"));
}

TEST_F(Triggers, EnterStayAndExitFollowTheOverlapBetweenStartsAndSteps) {
    GameObject& ship = Ship("ship", {0, 0, -1.5f});
    GameObject& coin = Ball("coin", {0, 0, 0});
    coin.AddComponent<HookRecorder>(journal, "coin");
    // Drops whatever was written while the objects were set up, so the journal begins with the
    // first frame.
    journal.clear();

    Tick();
    ship.transform().SetPosition({0, 0, -2});  // touching still counts
    Tick();
    ship.transform().SetPosition({0, 0, -2.01f});
    Tick(2);
    // Four frames: at distance 1.5 the pair enters, at exactly 2 it stays, at 2.01 it exits, and
    // the last frame has no contact entry. In each frame the contact entries come after coin.start
    // and before coin.step.
    EXPECT_THAT(journal, ElementsAre("coin.start", "ship.enter coin", "coin.enter ship", "coin.step", "coin.late",
                                     "ship.stay coin", "coin.stay ship", "coin.step", "coin.late", "ship.exit coin",
                                     "coin.exit ship", "coin.step", "coin.late", "coin.step", "coin.late"));
}

// Compares the contacts the scene reports with a plain check of the ship against each lane volume.
// Spheres and turned boxes of up to 8 in length are mixed, so volumes whose centers are far from
// the ship can still reach it.
TEST_F(Triggers, TheSweepFindsWhatCheckingEveryPairFinds) {
    GameObject& ship = scene.CreateObject("ship");
    ship.AddComponent<Body>();
    const Volume& hull = ship.AddComponent<BoxVolume>(glm::vec3(2, 1, 3));
    const ContactSet& contacts = ship.AddComponent<ContactSet>();
    std::vector<const Volume*> lane;
    for (int i = 0; i < 60; ++i) {  // made out of z order, so the first pass sorts from scratch
        GameObject& object = scene.CreateObject("v" + std::to_string(i));
        object.transform().SetPosition({scene.Rand().Range(-3.0f, 3.0f), 0, scene.Rand().Range(0.0f, 120.0f)});
        object.transform().SetEulerAngles({0, scene.Rand().Range(0.0f, 90.0f), 0});
        if (i % 2 == 0)
            lane.push_back(&object.AddComponent<SphereVolume>(scene.Rand().Range(0.3f, 2.0f)));
        else
            lane.push_back(&object.AddComponent<BoxVolume>(glm::vec3(1, 1, scene.Rand().Range(0.5f, 8.0f))));
    }

    // From the middle of the lane to its end, then a jump back past everything and the whole lane.
    for (float start : {60.0f, -5.0f})
        for (float z = start; z < 125; z += 1.3f) {
            // The steps of 1.3 let most contacts last or change by a few at a time; the jump from
            // the end back to -5 must end all the old ones at once.
            ship.transform().SetPosition({0, 0, z});
            Tick();
            // Worked out after the frame, when nothing has moved since the pass, so both answers
            // are for the same positions.
            std::set<std::string> touched;
            for (const Volume* volume : lane)
                if (Shapes::Touching(hull.WorldShape(), volume->WorldShape()))
                    touched.insert(volume->gameObject().Name());
            // ASSERT stops at the first position that differs; a wrong contact would otherwise be
            // reported again at many of the later ones.
            ASSERT_EQ(contacts.names, touched) << "ship at z " << z;
        }
}

namespace {
// Turns its object about y a little every step, as spinning pickups do.
class Turner : public Component {
public:
    explicit Turner(float degrees) : turn_(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0))) {}
    void FrameStep() override { transform().Rotate(turn_); }

private:
    glm::quat turn_;
};
}  // namespace

// A volume that turns between passes is swept by looser bounds and shaped exactly only when
// something comes near: what it meets must still be exactly what its shape touches, frame by
// frame, the body's own hull turning too.
TEST_F(Triggers, VolumesTurningEveryFrameMeetExactlyWhatTheirShapesTouch) {
    GameObject& ship = scene.CreateObject("ship");
    ship.AddComponent<Body>();
    const Volume& hull = ship.AddComponent<BoxVolume>(glm::vec3(3, 1, 0.5f));
    ship.AddComponent<Turner>(7.0f);
    const ContactSet& contacts = ship.AddComponent<ContactSet>();
    std::vector<const Volume*> lane;
    for (int i = 0; i < 40; ++i) {
        GameObject& object = scene.CreateObject("v" + std::to_string(i));
        object.transform().SetPosition({scene.Rand().Range(-3.0f, 3.0f), 0, scene.Rand().Range(0.0f, 60.0f)});
        lane.push_back(&object.AddComponent<BoxVolume>(glm::vec3(0.4f, 1, scene.Rand().Range(0.5f, 6.0f))));
        if (i % 3 != 0) object.AddComponent<Turner>(scene.Rand().Range(1.0f, 40.0f));
    }

    for (float z = -5.0f; z < 65; z += 0.35f) {
        ship.transform().SetPosition({0, 0, z});
        std::set<std::string> touched;  // where the pass will find them, before the steps turn them on
        for (const Volume* volume : lane)
            if (Shapes::Touching(hull.WorldShape(), volume->WorldShape())) touched.insert(volume->gameObject().Name());
        Tick();
        ASSERT_EQ(contacts.names, touched) << "ship at z " << z;
    }
}

namespace {
// Reads its object's world position in its step, as a despawn check does.
class PositionReader : public Component {
public:
    void FrameStep() override { lastZ = transform().Position().z; }
    float lastZ = 0.0f;
};

class Drift : public Component {
public:
    void FrameStep() override { transform().Translate({0, 0, 0.01f}, Space::World); }
};
}  // namespace

// A rod read and then turned a quarter in every frame by a later component of its own, under a
// moving holder: the pass, which no longer works the turn out itself, must still meet it only
// when it lies across the ship's way.
TEST_F(Triggers, AVolumeReadThenTurnedByALaterComponentMeetsAsItIsTurnedNow) {
    GameObject& ship = Ship("ship", {1.5f, 0, 0});
    ship.GetComponent<SphereVolume>()->SetRadius(0.5f);
    GameObject& holder = scene.CreateObject("holder");
    holder.AddComponent<Drift>();
    GameObject& rod = scene.CreateObject("rod", &holder);
    rod.AddComponent<BoxVolume>(glm::vec3(4, 0.2f, 0.2f));
    const PositionReader& reader = rod.AddComponent<PositionReader>();
    rod.AddComponent<Turner>(90.0f);
    rod.AddComponent<ContactRecorder>(journal, nullptr);
    Tick(6);
    EXPECT_NEAR(reader.lastZ, 0.06f, 1e-5f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ship.enter rod", "rod.enter ship", "ship.exit rod", "rod.exit ship",
                                        "ship.enter rod", "rod.enter ship", "ship.exit rod", "rod.exit ship",
                                        "ship.enter rod", "rod.enter ship", "ship.exit rod", "rod.exit ship"}));
}

namespace {
// set switches one thing off or on again, and exits is what the next frame must write after
// switching off. A plain function pointer is enough because the lambdas capture nothing.
struct SwitchOffCase {
    std::string name;
    void (*set)(GameObject& ship, GameObject& coin, bool on);
    std::vector<std::string> exits;
};

class SwitchOff : public Triggers, public ::testing::WithParamInterface<SwitchOffCase> {};
}  // namespace

// An exit goes to a side only if its object is still active. The second frame after the switch-off
// must stay silent, which shows that the exit comes once, and switching back on must give an enter
// and not a stay.
TEST_P(SwitchOff, EndsTheContactForTheSidesStillActiveAndSwitchingBackOnEntersAgain) {
    GameObject& ship = Ship("ship", {0, 0, 0});
    // A parent of its own for the coin, so that a case can deactivate the coin through it.
    GameObject& holder = scene.CreateObject("lane");
    GameObject& coin = Ball("coin", {0, 0, 1}, &holder);
    Tick();
    journal.clear();

    GetParam().set(ship, coin, false);
    Tick();
    EXPECT_THAT(journal, ElementsAreArray(GetParam().exits));
    journal.clear();
    Tick();
    EXPECT_THAT(journal, IsEmpty());

    GetParam().set(ship, coin, true);
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter coin", "coin.enter ship"));
}

// Disabling a volume leaves both objects active, so both hear the exit. Deactivating an object
// silences its own recorder, and only the other side hears. Deactivating the holder must act on
// the coin below it just as deactivating the coin does.
INSTANTIATE_TEST_SUITE_P(
    Triggers, SwitchOff,
    ::testing::Values(
        SwitchOffCase{"DisableTheBodysVolume",
                      [](GameObject& ship, GameObject&, bool on) { ship.GetComponent<Volume>()->SetEnabled(on); },
                      {"ship.exit coin", "coin.exit ship"}},
        SwitchOffCase{"DisableTheLaneVolume",
                      [](GameObject&, GameObject& coin, bool on) { coin.GetComponent<Volume>()->SetEnabled(on); },
                      {"ship.exit coin", "coin.exit ship"}},
        SwitchOffCase{"DeactivateTheBody",
                      [](GameObject& ship, GameObject&, bool on) { ship.SetActive(on); },
                      {"coin.exit ship"}},
        SwitchOffCase{"DeactivateTheLaneObject",
                      [](GameObject&, GameObject& coin, bool on) { coin.SetActive(on); },
                      {"ship.exit coin"}},
        SwitchOffCase{"DeactivateTheLaneHolder",
                      [](GameObject&, GameObject& coin, bool on) { coin.Parent()->SetActive(on); },
                      {"ship.exit coin"}}),
    [](const auto& row) { return row.param.name; });

namespace {
// frame is everything the frame after the call must write, stays included.
struct DestroyCase {
    std::string name;
    void (*destroy)(Scene& scene, GameObject& ship, GameObject& coin);
    std::vector<std::string> frame;
};

class DestroyMidOverlap : public Triggers, public ::testing::WithParamInterface<DestroyCase> {};
}  // namespace

// Destroy takes effect late in the frame: the pair still gets its stay, and the exit follows
// within the same frame, for the survivor only. The two further frames must write nothing, so
// there is no second exit.
TEST_P(DestroyMidOverlap, TheSurvivorHearsOneExitAndTheGoneSideIsNeverTouchedAgain) {
    GameObject& ship = Ship("ship", {0, 0, 0});
    GameObject& holder = scene.CreateObject("lane");
    GameObject& coin = Ball("coin", {0, 0, 1}, &holder);
    Tick();
    journal.clear();

    GetParam().destroy(scene, ship, coin);
    Tick();
    EXPECT_THAT(journal, ElementsAreArray(GetParam().frame));
    journal.clear();
    Tick(2);
    EXPECT_THAT(journal, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, DestroyMidOverlap,
    ::testing::Values(DestroyCase{"TheBody",
                                  [](Scene& scene, GameObject& ship, GameObject&) { scene.Destroy(ship); },
                                  {"ship.stay coin", "coin.stay ship", "coin.exit ship"}},
                      DestroyCase{"TheLaneObject",
                                  [](Scene& scene, GameObject&, GameObject& coin) { scene.Destroy(coin); },
                                  {"ship.stay coin", "coin.stay ship", "ship.exit coin"}},
                      DestroyCase{"TheLaneHolder",
                                  [](Scene& scene, GameObject&, GameObject& coin) { scene.Destroy(*coin.Parent()); },
                                  {"ship.stay coin", "coin.stay ship", "ship.exit coin"}},
                      DestroyCase{"TheLaneObjectAfterDeactivatingIt",
                                  [](Scene& scene, GameObject&, GameObject& coin) {
                                      // Ends the contact in the trigger pass already, so there is
                                      // no stay; the removal that follows must not report the same
                                      // exit again.
                                      coin.SetActive(false);
                                      scene.Destroy(coin);
                                  },
                                  {"ship.exit coin"}}),
    [](const auto& row) { return row.param.name; });

// Had the second recorder on the coin been called, coin.enter ship would stand twice.
TEST_F(Triggers, ACallbackThatSwitchesOffItsOwnObjectSilencesItUntilItIsBack) {
    // The coin joins first, so its side hears first and the ship still hears after the switch-off.
    GameObject& coin = Ball("coin", {0, 0, 0}, nullptr, [](GameObject& self, Volume&) { self.SetActive(false); });
    coin.AddComponent<ContactRecorder>(journal, nullptr);  // comes after the switch-off: hears nothing
    Ship("ship", {0, 0, 0.5f});

    Tick();
    EXPECT_THAT(journal, ElementsAre("coin.enter ship", "ship.enter coin"));
    Tick();
    // The coin is inactive by now, so only the ship hears the exit.
    EXPECT_THAT(journal, ElementsAre("coin.enter ship", "ship.enter coin", "ship.exit coin"));
    journal.clear();
    // The same reaction runs again on this enter, so the coin is switched off once more and its
    // second recorder stays silent again.
    coin.SetActive(true);
    Tick();
    EXPECT_THAT(journal, ElementsAre("coin.enter ship", "ship.enter coin"));
}

// The reaction runs in the middle of the trigger pass, yet the other side still gets its enter in
// all three cases, even the mine that was just destroyed. The mine's exit follows in the same
// frame and reaches only the ship.
TEST_F(Triggers, CallbacksMayDisableReparentAndDestroyWhatTheyMeet) {
    Ship("ship", {0, 0, 0}, [this](GameObject& self, Volume& other) {
        GameObject& met = other.gameObject();
        if (met.Name() == "gate") other.SetEnabled(false);
        // Puts the man's volume under the ship's body, and volumes of one body do not meet, so
        // this contact ends although the two still overlap.
        if (met.Name() == "man") met.SetParent(&self);
        if (met.Name() == "mine") scene.Destroy(met);
    });
    // All three are at distance 1 from the ship and also overlap one another, but without a body
    // among them they cause no entries of their own.
    Ball("gate", {1, 0, 0});
    Ball("man", {0, 1, 0});
    Ball("mine", {0, 0, 1});

    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter gate", "gate.enter ship", "ship.enter man", "man.enter ship",
                                     "ship.enter mine", "mine.enter ship", "ship.exit mine"));
    journal.clear();
    Tick();  // the disabled gate and the man, now part of the ship, leave a pass later
    EXPECT_THAT(journal, ElementsAre("ship.exit gate", "gate.exit ship", "ship.exit man", "man.exit ship"));
    journal.clear();
    // The man still overlaps the ship here, so silence shows that the pair does not enter again.
    Tick();
    EXPECT_THAT(journal, IsEmpty());
}

// The pass keeps each volume's world shape until its object moves; a move anywhere above it is
// a move of it, and the pass of the same frame sees it.
TEST_F(Triggers, AMovedParentCarriesItsChildrensVolumesIntoTheSamePass) {
    Ship("ship", {0, 0, 0});
    GameObject& lane = scene.CreateObject("lane");
    lane.transform().SetPosition({0, 0, 50});
    GameObject& group = scene.CreateObject("group", &lane);
    Ball("coin", {0, 0, 50}, &group);
    GameObject& arm = scene.CreateObject("arm");
    Crate("rock", {10, 0, 0}, &arm);
    Tick();
    ASSERT_THAT(journal, IsEmpty());

    lane.transform().SetPosition({0, 0, 1.5f});                     // two levels above the coin
    EXPECT_EQ(lane.transform().Position(), glm::vec3(0, 0, 1.5f));  // read where it moved, as the game does
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter coin", "coin.enter ship"));
    journal.clear();

    arm.transform().SetEulerAngles({0, -90, 0});  // swings the rock from x 10 to z 1
    arm.transform().SetLocalScale(glm::vec3(0.1f));
    EXPECT_EQ(arm.transform().LossyScale(), glm::vec3(0.1f));
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.stay coin", "coin.stay ship", "ship.enter rock", "rock.enter ship"));
}

// A volume that only moves keeps the shape it was turned to and takes it to where it moved:
// the crate, turned half a right angle, reaches the ship with a corner at the first place and
// misses it with a face at the second, where an unturned one would still touch.
TEST_F(Triggers, AVolumeThatOnlyMovesMeetsWithItsTurnedShapeWhereItMoved) {
    Ship("ship", {2.3f, 0, 0});
    GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetPosition({0, 0, 50});
    Crate("crate", {0, 0, 50}, &holder).transform().SetEulerAngles({0, 45, 0});
    Tick();
    ASSERT_THAT(journal, IsEmpty());

    holder.transform().SetPosition({0, 0, 0});
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter crate", "crate.enter ship"));
    journal.clear();

    holder.transform().SetPosition({0.7f, 0, -1.6f});
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.exit crate", "crate.exit ship"));
}

namespace {
struct ParkCase {
    std::string name;
    void (*park)(GameObject& lane, GameObject& coin, bool parked);
    std::vector<std::string> exits;  // when parked mid-contact: a side switched off hears nothing
};

class Parked : public Triggers, public ::testing::WithParamInterface<ParkCase> {};
}  // namespace

TEST_P(Parked, AVolumeNeverPairsWhileParkedWhereverItIsMovedAndPairsWhereItIsWhenBack) {
    GameObject& ship = Ship("ship", {0, 0, 0});
    GameObject& lane = scene.CreateObject("lane");
    GameObject& coin = Ball("coin", {0, 0, 30}, &lane);
    Tick();
    GetParam().park(lane, coin, true);
    Tick();

    // Onto the ship, then the ship onto it: all while parked.
    coin.transform().SetPosition({0, 0, 0.5f});
    Tick();
    ship.transform().SetPosition({0, 0, 1});
    Tick(3);
    EXPECT_THAT(journal, IsEmpty());

    GetParam().park(lane, coin, false);
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter coin", "coin.enter ship"));
    journal.clear();

    // Parked mid-contact and moved away: back in play far off, it meets nothing.
    GetParam().park(lane, coin, true);
    Tick();
    coin.transform().SetPosition({0, 0, 40});
    GetParam().park(lane, coin, false);
    Tick(2);
    EXPECT_THAT(journal, ElementsAreArray(GetParam().exits));
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, Parked,
    ::testing::Values(ParkCase{"Inactive",
                               [](GameObject&, GameObject& coin, bool parked) { coin.SetActive(!parked); },
                               {"ship.exit coin"}},
                      ParkCase{"UnderAnInactiveHolder",
                               [](GameObject& lane, GameObject&, bool parked) { lane.SetActive(!parked); },
                               {"ship.exit coin"}},
                      ParkCase{"Disabled",
                               [](GameObject&, GameObject& coin, bool parked) {
                                   coin.GetComponent<Volume>()->SetEnabled(!parked);
                               },
                               {"ship.exit coin", "coin.exit ship"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(Triggers, AVolumeMovedUnderABodyJoinsItAndMovedOutMeetsItAgain) {
    GameObject& ship = Ship("ship", {0, 0, 0});
    GameObject& man = Ball("man", {0, 0, 1});
    Tick();
    man.SetParent(&ship);
    Tick();
    man.SetParent(nullptr);
    Tick();
    EXPECT_THAT(journal, ElementsAre("ship.enter man", "man.enter ship", "ship.exit man", "man.exit ship",
                                     "ship.enter man", "man.enter ship"));
}
