#include "game/content/Garage.hpp"

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/content/TaxiModel.hpp"
#include "game/content/UpgradeTables.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsSwiper.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Far enough to the side that the lane camera, 50 units up, never sees it.
constexpr glm::vec3 kGaragePosition{500.0f, 0.0f, 0.0f};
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
    ModelParts::Add(taxi, MeshShape::Cylinder, palette.metal, {0.0f, -0.9f, 0.0f}, {5.0f, 0.15f, 5.0f});
    UpgradesControl& table = taxi.AddComponent<UpgradesControl>();
    UpgradeTables::Fill(table);
    garage.cars->taxi = &table;
    return garage;
}
