#pragma once

#include <vector>

class Image;
class Label;

// The UI of one shop row: the price of the next level, the progress bars, and (power-up rows
// only) one label per level with the level's value.
struct ShopItem {
    Label* cost = nullptr;
    std::vector<Image*> progresBars;
    std::vector<Label*> progressTexts;
};
