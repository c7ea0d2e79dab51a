#pragma once

#include "game/core/Texts.hpp"
#include "game/level/LevelGeneration.hpp"

class GameObject;
class Random;

// One stage of a run: decides what is spawned into the lane while it is current. Owned by the
// level generator, which calls the four operations at the moments the run controller sets.
class LevelGeneration::Stage {
public:
    explicit Stage(LevelGeneration& owner) : owner_(owner) {}
    virtual ~Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage's own name, as logs and reports give it.
    virtual const char* Name() const = 0;
    virtual void PreLogick() = 0;
    virtual void ObstaclesLogick() = 0;
    virtual void PostLogick(bool achivement) = 0;
    virtual void RestartLogick() = 0;

    // The step every regular stage's end takes: the shown multiplier doubles and the score
    // rate rises, up to a shown x8.
    void ScoreMult();

    TextKey header = TextKey::OpenSpace;  // the title its header shows
    float minNextStage = 150.0f;
    float maxNextStage = 300.0f;

protected:
    float Now() const;
    Random& Rand() const;
    // A background planet from `pool` (when one is free) into `scroller`, far below the lane.
    void SpawnPlanet(GameObject& pool, GameObject& scroller);

    LevelGeneration& owner_;
};
