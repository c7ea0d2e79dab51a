/*
 * Checks what DrawList::Collect gathers from a scene for drawing: opaque shapes grouped by mesh,
 * see-through ones sorted by depth, glowing ones, and the camera, light, effects and canvases.
 * Each test builds objects in the fixture's scene, calls Collect and reads the lists. A material's
 * colour and named floats decide where a shape goes, so the tests steer it through those. The
 * fixture's camera stands at z -10, which makes the depth of a shape its z plus 10.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "app/render/DrawList.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/MaterialLibrary.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {
class Collecting : public ::testing::Test {
protected:
    Collecting() {
        solid.SetColor("_Color", {1.0f, 0.5f, 0.25f, 1.0f});
        // An alpha below 1 is what sends a shape to the blended list instead of the opaque one.
        glass.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.5f});
        GameObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});  // looking along +z
        camera = &eye.AddComponent<Camera>();
    }

    GameObject& Shape(const char* name, Material& material, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetLocalPosition(position);
        object.AddComponent<MeshRenderer>(MeshShape::Sphere, &material);
        return object;
    }
    // The opaque shapes are kept in one list for each mesh, indexed by the enum's value. Shape
    // makes spheres only, so this list holds all the opaque ones of a test.
    const std::vector<MeshInstance>& Spheres() const {
        return list.Opaque()[static_cast<std::size_t>(MeshShape::Sphere)];
    }

    // Declared before the scene and so destroyed after it, since the renderers are given the
    // addresses of these materials. Tests add more materials while solid and glass are in use, so
    // Add must leave earlier references valid.
    MaterialLibrary materials;
    Material& solid = materials.Add("solid");
    Material& glass = materials.Add("glass");
    Scene scene;
    Camera* camera = nullptr;
    DrawList list;
};

// glm matrices are indexed by column first, then row; a failure prints them in that order.
void ExpectSameMatrix(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "at " << c << "," << r;
}
}  // namespace

// A turn beneath an uneven scale shears the shape, which no single position, turn and scale can
// express. The matrices have to be multiplied down the whole chain, and this holder, middle and
// part would show any shortcut.
TEST_F(Collecting, WorldMatricesAreTheTransformsOwnUnderTurnedAndStretchedParents) {
    GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetLocalPosition({3.0f, -1.0f, 20.0f});
    holder.transform().SetLocalEulerAngles({10.0f, 35.0f, -20.0f});
    holder.transform().SetLocalScale({2.0f, 0.5f, 3.0f});
    GameObject& middle = scene.CreateObject("middle", &holder);
    middle.transform().SetLocalEulerAngles({0.0f, 90.0f, 45.0f});
    middle.transform().SetLocalScale({1.0f, 4.0f, 1.0f});
    GameObject& part = Shape("part", solid, {1.0f, 2.0f, -1.5f}, &middle);
    part.GetComponent<MeshRenderer>()->SetTint({0.5f, 1.0f, 1.0f, 1.0f});
    list.Collect(scene);
    ASSERT_THAT(Spheres(), SizeIs(1));
    ExpectSameMatrix(Spheres()[0].model, part.transform().LocalToWorld());
    EXPECT_EQ(Spheres()[0].color, glm::vec4(0.5f, 0.5f, 0.25f, 1.0f)) << "material colour times tint";
}

TEST_F(Collecting, InactiveObjectsAndInvisibleColoursAreLeftOut) {
    GameObject& parked = scene.CreateObject("pool");
    Shape("parked", solid, glm::vec3(0.0f), &parked);
    // The child itself stays active, so it is left out only if Collect heeds its parent.
    parked.SetActive(false);
    Shape("off", solid, glm::vec3(0.0f)).SetActive(false);
    // The material is opaque, but the tint's alpha of 0 makes the product 0, and the shape is
    // dropped rather than blended.
    Shape("clear", solid, glm::vec3(0.0f)).GetComponent<MeshRenderer>()->SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    Shape("shown", solid, glm::vec3(0.0f));
    list.Collect(scene);
    EXPECT_EQ(list.MeshCount(), 1u);
}

// The shapes are made in the order near, far, middle, so neither that order nor its reverse passes
// for sorting. Far has to come first, as each see-through shape is blended over what is already
// drawn. The solid one, at depth 40, must not turn up among the depths.
TEST_F(Collecting, SeeThroughShapesComeSortedFarToNearAfterTheOpaqueOnes) {
    Shape("near", glass, {0.0f, 0.0f, 5.0f});
    Shape("far", glass, {0.0f, 0.0f, 50.0f});
    Shape("middle", glass, {0.0f, 0.0f, 20.0f});
    Shape("solid", solid, {0.0f, 0.0f, 30.0f});
    list.Collect(scene);
    EXPECT_THAT(Spheres(), SizeIs(1));
    std::vector<float> depths;
    for (const BlendedInstance& b : list.Blended()) depths.push_back(b.depth);
    EXPECT_THAT(depths, ElementsAre(60.0f, 30.0f, 15.0f));
}

// Each kind has a decoy: a tagged camera that is inactive, an active one without the tag, a second
// light, and an effect that was never played.
TEST_F(Collecting, FindsTheMainCameraAsFindMainDoesTheFirstLightPlayingEffectsAndCanvases) {
    GameObject& hidden = scene.CreateObject("hidden camera");
    hidden.SetTag("MainCamera");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    scene.CreateObject("untagged camera").AddComponent<Camera>();
    const DirectionalLight& sun = scene.CreateObject("sun").AddComponent<DirectionalLight>();
    scene.CreateObject("moon").AddComponent<DirectionalLight>();
    ParticleEffect& burst = scene.CreateObject("burst").AddComponent<ParticleEffect>();
    scene.CreateObject("idle").AddComponent<ParticleEffect>();
    GameObject& ui = scene.CreateObject("Canvas");
    const Canvas& canvas = ui.AddComponent<Canvas>();
    Shape("inside the canvas", solid, glm::vec3(0.0f), &ui);
    burst.Play();
    list.Collect(scene);
    EXPECT_EQ(list.MainCamera(), Camera::FindMain(scene));
    EXPECT_EQ(list.MainCamera(), camera);
    EXPECT_EQ(list.Light(), &sun);
    ASSERT_THAT(list.Particles(), SizeIs(1));
    EXPECT_EQ(list.Particles()[0].item, &burst);
    EXPECT_THAT(list.Canvases(), ElementsAre(&canvas));
    EXPECT_EQ(list.MeshCount(), 0u) << "the UI's tree is not the world's";
}

TEST_F(Collecting, ShapesThatGiveOffLightAreListedAgainForTheGlowSolidOrSeeThrough) {
    Material& lamp = materials.Add("lamp");
    lamp.SetColor("_Color", {0.2f, 1.0f, 0.9f, 1.0f});
    lamp.SetFloat("_Emission", 0.8f);
    // Changes glass for this test alone, as every test gets its own fixture.
    glass.SetFloat("_Emission", 0.5f);
    Shape("lamp", lamp, {0.0f, 0.0f, 5.0f});
    Shape("bubble", glass, {0.0f, 0.0f, 6.0f});
    Shape("plain", solid, {0.0f, 0.0f, 7.0f});
    list.Collect(scene);
    const std::vector<MeshInstance>& glowing = list.Glowing()[static_cast<std::size_t>(MeshShape::Sphere)];
    ASSERT_THAT(glowing, SizeIs(2));
    // The glow list keeps the order in which the shapes were made, the solid lamp before the
    // see-through bubble.
    EXPECT_EQ(glowing[0].emission, 0.8f);
    EXPECT_EQ(glowing[1].emission, 0.5f);
    EXPECT_EQ(list.MeshCount(), 3u) << "each is drawn once in the world";
}

// The sphere's lower end, y -0.5 in the mesh, is the flame's root. With the part at 0.5 and a
// length of 2 it lies at 0.5 - 0.5 * 2 = -0.5 in the nozzle's space. Stretching about the middle
// would move it, so the position has to shift along with the length.
TEST_F(Collecting, AFlickeringFlameKeepsItsRootAtTheNozzleWhileItsLengthChanges) {
    Material& flame = materials.Add("flame");
    flame.SetColor("_Color", glm::vec4(1.0f));
    flame.SetFloat("_Flicker", 1.0f);
    GameObject& nozzle = scene.CreateObject("nozzle");
    nozzle.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    nozzle.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    GameObject& part = Shape("part", flame, {0.0f, 0.5f, 0.0f}, &nozzle);
    part.transform().SetLocalScale({0.5f, 2.0f, 0.5f});
    std::vector<float> lengths;
    for (int frame = 0; frame < 6; ++frame) {
        // Moves the scene's time on between two collections, so that the flicker has something to
        // follow.
        scene.Tick(0.05f);
        list.Collect(scene);
        ASSERT_THAT(Spheres(), SizeIs(1));
        const glm::mat4& model = Spheres()[0].model;
        const glm::vec3 root = glm::vec3(model * glm::vec4(0.0f, -0.5f, 0.0f, 1.0f));
        const glm::vec3 still = glm::vec3(part.transform().LocalToWorld() * glm::vec4(0.0f, -0.5f, 0.0f, 1.0f));
        EXPECT_NEAR(glm::length(root - still), 0.0f, 1e-4f);
        // The second column is the mesh's y axis in the world. The nozzle is not scaled, so its
        // length is the flame's.
        lengths.push_back(glm::length(glm::vec3(model[1])));
    }
    // Guards against a flame that never changes, which would pass the root check as well.
    EXPECT_NE(*std::min_element(lengths.begin(), lengths.end()), *std::max_element(lengths.begin(), lengths.end()));
}

// The same height is tried with and without _Scenery: at 0.9 of the way to the top edge the
// scenery is gone from both lists, while the solid shape stays opaque. At half way the scenery is
// partly faded, which moves it to the blended list although its own colour has an alpha of 1.
TEST_F(Collecting, SceneryFadesOutBeforeItReachesTheHudAlongTheTop) {
    scene.SetScreen({1080, 1920});
    Material& far = materials.Add("far");
    far.SetColor("_Color", {0.2f, 0.2f, 0.3f, 1.0f});
    far.SetFloat("_Scenery", 1.0f);
    // Twenty ahead of the camera: the screen's top edge stands this high there.
    const float top = 20.0f / camera->ProjectionMatrix()[1][1];
    Shape("middle", far, {0.0f, 0.0f, 10.0f});
    Shape("underHud", far, {0.0f, 0.9f * top, 10.0f});
    Shape("nearingHud", far, {0.0f, 0.5f * top, 10.0f});
    Shape("solidUnderHud", solid, {0.0f, 0.9f * top, 10.0f});
    list.Collect(scene);
    ASSERT_THAT(Spheres(), SizeIs(2)) << "the scenery in the middle and the obstacle under the HUD";
    EXPECT_EQ(Spheres()[0].color.a, 1.0f);
    ASSERT_THAT(list.Blended(), SizeIs(1)) << "the piece nearing the band, see-through";
    EXPECT_GT(list.Blended()[0].instance.color.a, 0.0f);
    EXPECT_LT(list.Blended()[0].instance.color.a, 1.0f);
}
