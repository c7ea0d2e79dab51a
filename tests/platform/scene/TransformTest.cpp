#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Euler.hpp"

namespace {
// Compares component by component: a single one that is off by 1e-4 or more fails the match.
MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-4f)); }

class Transforms : public SceneFixture {};
}  // namespace

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndAppendsAsLastChild) {
    GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetPosition({10, 0, 5});
    holder.transform().SetEulerAngles({0, 90, 0});
    holder.transform().SetLocalScale({2, 2, 2});
    GameObject& first = scene.CreateObject("first", &holder);
    GameObject& mover = scene.CreateObject("mover");
    mover.transform().SetPosition({1, 2, 3});
    mover.transform().SetEulerAngles({0, 30, 0});

    // The holder is turned by 90 degrees and scaled by 2, so keeping the world pose means new
    // local values for the mover, such as a local scale of 0.5.
    mover.SetParent(&holder);
    EXPECT_EQ(&holder.Child(1), &mover);
    EXPECT_THAT(mover.transform().Position(), Near(glm::vec3(1, 2, 3)));
    EXPECT_NEAR(mover.transform().EulerAngles().y, 30.0f, 1e-3f);
    EXPECT_THAT(mover.transform().LossyScale(), Near(glm::vec3(1)));

    // Moving the holder carries the child; re-parenting within the same parent moves it last.
    holder.transform().Translate({0, 0, -4}, Space::World);
    EXPECT_THAT(mover.transform().Position(), Near(glm::vec3(1, 2, -1)));
    // The children were first, mover; setting the same parent again turns them into mover, first.
    first.SetParent(&holder);
    EXPECT_EQ(&holder.Child(1), &first);

    mover.SetParent(nullptr);
    EXPECT_EQ(mover.Parent(), nullptr);
    EXPECT_THAT(mover.transform().Position(), Near(glm::vec3(1, 2, -1)));
}

TEST_F(Transforms, ParentingUnderADescendantIsRefused) {
    GameObject& top = scene.CreateObject("top");
    GameObject& below = scene.CreateObject("below", &top);
    // Capturing has to begin before the refused call, whose one log line is counted below.
    // Accepting the call would close a loop in which each object is the other's parent.
    Log::Capture log;
    top.SetParent(&below);
    EXPECT_EQ(below.Parent(), &top);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Transforms, ReparentingUnderAnInactiveHolderDeactivates) {
    GameObject& holder = scene.CreateObject("holder");
    holder.SetActive(false);
    GameObject& item = scene.CreateObject("item");
    item.SetParent(&holder);
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_FALSE(item.ActiveInHierarchy());
    item.SetParent(nullptr);
    EXPECT_TRUE(item.ActiveInHierarchy());
}

TEST_F(Transforms, TranslateAndRotateInOwnAxes) {
    Transform& t = scene.CreateObject("ship").transform();
    // A yaw of 90 turns forward from +z to +x, so 2 along the own z axis ends at x = 2, while the
    // later world-space move adds to z. The inverse direction maps world +x back to local +z.
    t.Rotate({0, 90, 0});
    EXPECT_THAT(t.Forward(), Near(glm::vec3(1, 0, 0)));
    t.Translate({0, 0, 2});
    EXPECT_THAT(t.Position(), Near(glm::vec3(2, 0, 0)));
    t.Translate({0, 0, 1}, Space::World);
    EXPECT_THAT(t.Position(), Near(glm::vec3(2, 0, 1)));
    EXPECT_THAT(t.InverseTransformDirection({1, 0, 0}), Near(glm::vec3(0, 0, 1)));
    // A positive pitch lowers the nose.
    t.SetEulerAngles({30, 0, 0});
    EXPECT_LT(t.Forward().y, 0.0f);
}

struct EulerCase {
    glm::vec3 given;
    glm::vec3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, AnglesComeBackInZeroTo360) {
    const glm::vec3 got = Euler::FromQuat(Euler::ToQuat(GetParam().given));
    EXPECT_THAT(got, Near(GetParam().readBack));
    // Near would accept a tiny negative angle where 0 is expected, so the half-open range is
    // checked on its own.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(got[i], 0.0f);
        EXPECT_LT(got[i], 360.0f);
    }
}

// Negative angles gain a full turn, -20 giving 340, and larger ones lose it: 370 gives 10 and 720
// gives 0.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, -15, 0}, {0, 345, 0}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-20, 370, -5}, {340, 10, 355}},
                                           EulerCase{{0, 0, 720}, {0, 0, 0}}));

// World poses are kept between reads: every change up the chain, and a new parent, must show.
TEST_F(Transforms, ReparentingKeepsTheWorldPoseThatWasReadAndFollowsOnlyTheNewParent) {
    GameObject& old = scene.CreateObject("old");
    old.transform().SetPosition({5, 0, 0});
    GameObject& item = scene.CreateObject("item", &old);
    item.transform().SetLocalPosition({1, 2, 3});
    GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetPosition({0, 0, 10});
    holder.transform().SetEulerAngles({0, 90, 0});
    holder.transform().SetLocalScale(glm::vec3(2));
    EXPECT_THAT(item.transform().Position(), Near(glm::vec3(6, 2, 3)));
    EXPECT_THAT(holder.transform().Position(), Near(glm::vec3(0, 0, 10)));

    item.SetParent(&holder);
    EXPECT_THAT(item.transform().Position(), Near(glm::vec3(6, 2, 3)));
    EXPECT_NEAR(item.transform().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_THAT(item.transform().LossyScale(), Near(glm::vec3(1)));

    old.transform().Translate({100, 0, 0}, Space::World);
    EXPECT_THAT(item.transform().Position(), Near(glm::vec3(6, 2, 3)));
    holder.transform().Translate({0, 0, -4}, Space::World);
    EXPECT_THAT(item.transform().Position(), Near(glm::vec3(6, 2, -1)));
    holder.transform().SetEulerAngles({0, 0, 0});  // the item sits at (3.5, 1, 3) in the holder's frame
    EXPECT_THAT(item.transform().Position(), Near(glm::vec3(7, 2, 12)));
}

TEST_F(Transforms, AWorldPoseReadOnceFollowsEveryChangeUpTheChain) {
    GameObject& top = scene.CreateObject("top");
    GameObject& middle = scene.CreateObject("middle", &top);
    middle.transform().SetLocalPosition({0, 0, 1});
    GameObject& leaf = scene.CreateObject("leaf", &middle);
    leaf.transform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(1, 0, 1)));

    // Each change is read first where it was made, or a level below, and only then at the leaf.
    top.transform().SetLocalPosition({0, 5, 0});
    EXPECT_THAT(top.transform().Position(), Near(glm::vec3(0, 5, 0)));
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(1, 5, 1)));
    top.transform().SetLocalScale(glm::vec3(3));
    EXPECT_THAT(middle.transform().Position(), Near(glm::vec3(0, 5, 3)));
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(3, 5, 3)));
    middle.transform().Rotate({0, 90, 0});  // the leaf's own x now points to world -z
    EXPECT_THAT(middle.transform().Forward(), Near(glm::vec3(1, 0, 0)));
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(0, 5, 0)));
    EXPECT_THAT(leaf.transform().Forward(), Near(glm::vec3(1, 0, 0)));
    middle.SetParent(nullptr);
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(0, 5, 0)));
    top.transform().SetLocalPosition({0, 0, 0});
    EXPECT_THAT(top.transform().Position(), Near(glm::vec3(0)));
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(0, 5, 0)));
    middle.SetParent(&top, false);  // the local pose kept: the leaf goes where top now puts it
    EXPECT_THAT(leaf.transform().Position(), Near(glm::vec3(0, 15, 0)));
}

TEST_F(Transforms, AQuaternionTurnMatchesTheSameTurnInEulerAngles) {
    Transform& byAngles = scene.CreateObject("angles").transform();
    Transform& byTurn = scene.CreateObject("turn").transform();
    const glm::quat turn = Euler::ToQuat({10, 20, 30});
    for (int i = 0; i < 5; ++i) {
        byAngles.Rotate({10, 20, 30});
        byTurn.Rotate(turn);
        byAngles.Rotate({0, 45, 0}, Space::World);
        byTurn.Rotate(Euler::ToQuat({0, 45, 0}), Space::World);
    }
    EXPECT_EQ(byTurn.LocalRotation(), byAngles.LocalRotation());
}

namespace {
// Reads its object's world position in its step and after every step of the frame.
class PoseReader : public Component {
public:
    void FrameStep() override { inStep.push_back(transform().Position()); }
    void LateFrameStep() override { late.push_back(transform().Position()); }
    std::vector<glm::vec3> inStep, late;
};

class PoseMover : public Component {
public:
    void FrameStep() override { transform().Translate({0, 0, 1}, Space::World); }
};
}  // namespace

// A pose read in a step and then moved by a later component of the same object: the move shows
// in every read after it, in this frame and the next.
TEST_F(Transforms, APoseReadThenMovedByALaterComponentShowsTheMoveToEveryLaterRead) {
    GameObject& lane = scene.CreateObject("lane");
    lane.AddComponent<PoseMover>();
    GameObject& cube = scene.CreateObject("cube", &lane);
    auto& reader = cube.AddComponent<PoseReader>();
    cube.AddComponent<PoseMover>();
    Tick(2);
    ASSERT_EQ(reader.inStep.size(), 2u);
    // The lane moved before the read, the cube's own move came after it.
    EXPECT_THAT(reader.inStep[0], Near(glm::vec3(0, 0, 1)));
    EXPECT_THAT(reader.late[0], Near(glm::vec3(0, 0, 2)));
    EXPECT_THAT(reader.inStep[1], Near(glm::vec3(0, 0, 3)));
    EXPECT_THAT(reader.late[1], Near(glm::vec3(0, 0, 4)));
}

// Parents made after their children, and chains re-ordered: every level follows the one above
// it now, whatever the order the objects were made in.
TEST_F(Transforms, ParentsMadeAfterTheirChildrenAndReorderedChainsFollowTheLevelAbove) {
    GameObject& child = scene.CreateObject("child");
    child.transform().SetPosition({1, 0, 0});
    GameObject& middle = scene.CreateObject("middle");
    middle.transform().SetPosition({0, 2, 0});
    GameObject& top = scene.CreateObject("top");
    top.transform().SetPosition({0, 0, 3});
    child.SetParent(&middle);
    middle.SetParent(&top);
    top.transform().SetEulerAngles({0, 90, 0});
    // Turned a quarter about the top's origin: (1, 0, -3) from it becomes (-3, 0, -1).
    EXPECT_THAT(child.transform().Position(), Near(glm::vec3(-3, 0, 2)));
    // The chain turned over: the middle at the top, the child under it, the top under the child.
    middle.SetParent(nullptr);
    top.SetParent(&child);
    top.transform().Translate({0, 0, 5}, Space::World);
    EXPECT_THAT(child.transform().Position(), Near(glm::vec3(-3, 0, 2)));
    middle.transform().Translate({10, 0, 0}, Space::World);
    EXPECT_THAT(child.transform().Position(), Near(glm::vec3(7, 0, 2)));
    EXPECT_THAT(top.transform().Position(), Near(glm::vec3(10, 0, 8)));
}
