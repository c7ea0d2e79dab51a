/*
 * Checks that materials store named values, that a library hands out lasting references to them,
 * and that renderers share a material by pointer. The tests build on this: a change through one
 * pointer must reach every holder, so a material may neither move nor be copied.
 */
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MaterialLibrary.hpp"
#include "platform/render/MeshRenderer.hpp"

TEST(Material, PropertiesReadBackAndUnknownNamesGiveDefaults) {
    Material plane("blackPlane");
    plane.SetColor("_Color", {0.0f, 0.0f, 0.0f, 0.5f});
    // Setting a name twice replaces its value.
    plane.SetColor("_Color", {0.1f, 0.2f, 0.3f, 1.0f});
    plane.SetFloat("_Rotation", -42.5f);
    EXPECT_EQ(plane.GetColor("_Color"), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(plane.GetFloat("_Rotation"), -42.5f);

    EXPECT_EQ(plane.GetColor("_EmissionColor"), glm::vec4(0.0f));
    EXPECT_EQ(plane.GetFloat("_Exposure"), 0.0f);
    // Colours and numbers are kept apart even under one name.
    EXPECT_EQ(plane.GetFloat("_Color"), 0.0f);
    EXPECT_EQ(plane.GetColor("_Rotation"), glm::vec4(0.0f));
}

TEST(MaterialLibrary, MaterialsKeepTheirAddressesAsTheLibraryGrows) {
    MaterialLibrary library;
    Material& sky = library.Add("sky0");
    sky.SetFloat("_Rotation", 10.0f);
    // Enough additions to make a container that stores its elements in one block reallocate, which
    // would leave `sky` dangling.
    for (int i = 0; i < 300; ++i) library.Add("filler" + std::to_string(i));
    EXPECT_EQ(library.Find("sky0"), &sky);
    EXPECT_EQ(sky.GetFloat("_Rotation"), 10.0f);
    EXPECT_EQ(library.Find("sky9"), nullptr);

    Log::Capture log;
    // Adding a taken name logs a line and returns the existing material, so references held
    // elsewhere stay valid.
    EXPECT_EQ(&library.Add("sky0"), &sky);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(MeshRenderer, RenderersSharingAMaterialSeeOneChange) {
    Scene scene;
    MaterialLibrary library;
    Material& shared = library.Add("asteroid");
    auto& first = scene.CreateObject("a").AddComponent<MeshRenderer>(MeshShape::Sphere, &shared);
    auto& second = scene.CreateObject("b").AddComponent<MeshRenderer>(MeshShape::Cube, &shared);
    second.SetTint({1.0f, 0.5f, 0.5f, 1.0f});

    // The change is made through the first renderer and read through the second.
    first.SharedMaterial()->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.25f});
    EXPECT_EQ(second.SharedMaterial()->GetColor("_Color").a, 0.25f);
    EXPECT_EQ(first.Tint(), glm::vec4(1.0f));  // a tint belongs to its own renderer
}
