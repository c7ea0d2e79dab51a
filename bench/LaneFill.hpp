#pragma once

#include <vector>

class Game;
class GameObject;
class Volume;

// The busiest lane the game can show: every parked member of the lane's pools (obstacles, space
// men, stations, power-ups, explosions) put out on the visible lane at once, the explosions
// playing. Keeps its lists, so that filling again allocates nothing.
class LaneFill {
public:
    struct Counts {
        int objects = 0;  // active in the lane
        int volumes = 0;  // enabled and active under it: in play for the trigger pass
    };

    explicit LaneFill(Game& game);

    // Puts every parked pool member out; returns how many.
    int Fill();
    Counts InPlay();

private:
    Game& game_;
    std::vector<GameObject*> parked_;
    std::vector<Volume*> volumes_;
};
