#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

class GameVariables;

// What is drawn over what in the gameplay scene. Tanks take orders from kTankOrder up to 100.
enum SortingOrder {
    kGroundOrder = -100,
    kGlowOrder = -10,
    kTankOrder = 10,
    kGarageOrder = 50,
    kFlagOrder = 110,
    kDarknessOrder = 200,
    kShotOrder = 210,
    kPodiumOrder = 300,
};

// The island with the board, the teams and the effects of a shot. Fills in the references of `game`.
void BuildBoard(Scene& scene, GameVariables& game);

// The choice markers and home-column glows of the four colours.
void RegisterBoardTemplates();

// A child that plays a rig, placed in its parent's units.
GameObject& AddRig(GameObject& parent, std::string name, const std::string& rig, Vec2 position = {},
                   int order = 0, std::string palette = {});
GameObject& AddSprite(GameObject& parent, std::string name, const std::string& picture, Vec2 position = {},
                      int order = 0);

}  // namespace pellamora::Brastow
