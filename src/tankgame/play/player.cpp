/*
 * Derives a tank's step from the name of the square in playerBlock each time it is asked, so that
 * field alone decides where the rules see the tank, and restores its size, order and yard pose.
 */
#include "tankgame/play/player.h"

#include "engine/render/visual.h"
#include "tankgame/play/game_variables.h"

namespace pellamora::Brastow {

// The yard position is wherever the object stands now, so records must be made before tanks move.
// Direction and rotation read team, which is declared earlier and therefore already set.
Player::Player(GameObject& tank)
    : playerGameObject(tank),
      team(TeamOfTank(tank.name)),
      defaultSortingOrder(tank.Get<SortingGroup>()->sorting.order),
      playerInitialPositions(PointOf(tank)),
      playerInitialDirection(InfoOf(team).yardDirection),
      playerInitialRotation(InfoOf(team).yardDegrees) {}

int Player::GetPlayerBlockNumber() const {
    return playerBlock ? StepOn(playerBlock->name, team) : kYardStep;
}

void Player::SetOlPlayerBlock(std::string_view blockName) {
    playerBlock = GameVariables::BlockNamed(blockName);
}

Tank Player::AsTank() const {
    return {team, GetPlayerBlockNumber(), Object().IsActive()};
}

void Player::SetSortingOrder(int order) const {
    Object().Get<SortingGroup>()->sorting.order = order;
}

void Player::StandOut(int order) const {
    Object().transform.scale = GameVariables::originalPlayerScale;
    SetSortingOrder(order);
}

void Player::TakeYardPose() const {
    PlaceAt(Object(), playerInitialPositions);
    Object().transform.rotation = playerInitialRotation;
    StandOut(defaultSortingOrder);
}

}  // namespace pellamora::Brastow
