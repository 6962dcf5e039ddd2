// The records of the tanks and squares of a game.
#pragma once

#include <string>
#include <vector>

#include "tankgame/objects.h"
#include "tankgame/rules/moves.h"
#include "tankgame/rules/player_data.h"

namespace pellamora::Brastow {

// One tank: its object, its square, and the pose it has in its yard.
class Player {
public:
    explicit Player(GameObject& tank);

    const ObjectRef playerGameObject;
    const Team team;
    const int defaultSortingOrder;
    ObjectRef playerBlock;  // empty in the yard
    Vec2 playerInitialPositions;
    std::string playerInitialDirection;
    float playerInitialRotation;

    GameObject& Object() const { return *playerGameObject; }
    GameObject& Body() const { return Object().Child(0); }
    const std::string& TeamName() const { return NameOf(team); }
    char TeamCode() const { return InfoOf(team).code; }

    // Its step on its square; 0 in the yard.
    int GetPlayerBlockNumber() const;
    // A name that no square has puts it in its yard.
    void SetOlPlayerBlock(std::string_view blockName);
    // The tank as the rules see it.
    Tank AsTank() const;

    void SetSortingOrder(int order) const;
    // Full size, and above the tanks of a lower order.
    void StandOut(int order) const;
    void TakeYardPose() const;
};

using Players = std::vector<Player*>;

// A square and where it leads.
struct Block {
    Block(GameObject* block, std::string_view, GameObject* destination, GameObject*)
        : blockGameObject(block), destinationGameObject(destination) {}

    ObjectRef blockGameObject;
    ObjectRef destinationGameObject;
};

}  // namespace pellamora::Brastow
