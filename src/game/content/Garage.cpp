#include "game/content/Garage.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/content/ShipModel.hpp"
#include "game/content/TaxiModel.hpp"
#include "game/content/UpgradeTables.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsSwiper.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/EngineShowcase.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Far enough to the side that the lane camera, 50 units up, never sees it, and the garage
// camera, whose sight ends well short of the lane, sees nothing of the lane.
constexpr glm::vec3 kGaragePosition{500.0f, 0.0f, 0.0f};
// In front of the taxi, off to its right and above, so that its nose, a wing and the engines
// at its back are all in sight.
constexpr glm::vec3 kCameraOffset{4.6f, 6.4f, 6.0f};
constexpr glm::vec3 kCameraTarget{0.0f, -0.5f, -0.2f};
}  // namespace

Garage Garage::Build(Scene& scene, const Palette& palette) {
    Garage garage;
    GameObject& holder = scene.CreateObject("Garage");
    holder.transform().SetPosition(kGaragePosition);
    garage.cars = &holder.AddComponent<Cars>();
    garage.tutorial = &holder.AddComponent<CarsTutorial>();

    // The rail rests on slot 0, which puts its first display on the garage's origin.
    GameObject& rail = scene.CreateObject("CarsRail", &holder);
    CarsSwiper& swiper = rail.AddComponent<CarsSwiper>();
    rail.transform().SetLocalPosition({0.0f, 0.0f, swiper.startZ});

    GameObject& taxi = scene.CreateObject("Taxi", &rail);
    taxi.transform().SetLocalPosition({0.0f, 0.0f, -swiper.startZ});
    TaxiModel::Add(taxi, palette);
    // The turntable: an eight-sided plate with a lit ring round its edge.
    ModelParts::Add(taxi, MeshShape::Prism, palette.metal, {0.0f, -0.9f, 0.0f}, {5.0f, 0.15f, 5.0f});
    ModelParts::Add(taxi, MeshShape::Torus, palette.stationLight, {0.0f, -0.85f, 0.0f}, {4.8f, 0.5f, 4.8f});
    UpgradesControl& table = taxi.AddComponent<UpgradesControl>();
    UpgradeTables::Fill(table);
    garage.cars->taxi = &table;
    EngineShowcase& engines = taxi.AddComponent<EngineShowcase>();
    engines.table = &table;
    engines.parts = ShipModel::AddEngines(taxi, palette);
    garage.swiper = &swiper;

    // Untagged: the lane's camera stays the main one.
    GameObject& eye = scene.CreateObject("GarageCamera", &holder);
    eye.transform().SetLocalPosition(kCameraOffset);
    eye.transform().SetLocalRotation(glm::quatLookAtLH(glm::normalize(kCameraTarget - kCameraOffset), {0, 1, 0}));
    garage.camera = &eye.AddComponent<Camera>();
    garage.camera->SetFieldOfView(34.0f);
    garage.camera->SetClipPlanes(1.0f, 60.0f);
    return garage;
}
