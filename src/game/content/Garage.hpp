#pragma once

class Camera;
class Cars;
class CarsSwiper;
class CarsTutorial;
class Palette;
class Scene;

// Builds the garage, off to the side of the lane where only the shop's view looks: the garage
// holder with the shop tutorial, the carousel rail and on it the taxi's display, which carries
// the ship's upgrade table with its level tables and shows the engine pieces bought, and the
// garage camera, which the shop screen shows.
class Garage {
public:
    static Garage Build(Scene& scene, const Palette& palette);

    Cars* cars = nullptr;
    CarsTutorial* tutorial = nullptr;
    CarsSwiper* swiper = nullptr;
    Camera* camera = nullptr;
};
