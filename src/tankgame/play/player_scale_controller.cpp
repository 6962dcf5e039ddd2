/*
 * Spreads the tanks that share a square along one axis and shrinks them by their number, working
 * from the square's centre and the full size so that repeated calls do not add up.
 */
#include "tankgame/play/player_scale_controller.h"

#include "tankgame/play/game_variables.h"
#include "tankgame/rules/placing.h"

namespace pellamora::Brastow {
namespace {

constexpr int kOnOfferOrder = 90;

}  // namespace

void PlayerScaleController::InitAllVariables() {
    playersOnBlock.clear();
    boxWidth = 0;
    block = nullptr;
}

void PlayerScaleController::ManagePlayers(GameObject& blockTemp, std::string_view str) {
    block = blockTemp;
    boxWidth = blockTemp.Size().x;
    const GameObject* reference = GameVariables::BlockNamed(str);
    // A neighbour with the same x means the lane runs up the board, so the tanks are spread across
    // it along x. Without a neighbour the lane counts as upright, and a fixed placing for the
    // square overrides both.
    const bool laneIsUpright = !reference || PointOf(*reference).x == PointOf(blockTemp).x;
    horizontalPlacing = FixedHorizontalPlacing(blockTemp.name).value_or(laneIsUpright);

    playersOnBlock.clear();
    for (Player* tank : GameVariables::allPlayerObjects) {
        // Matches on playerBlock, so a tank's square must be updated before this call.
        if (tank->playerBlock == block) playersOnBlock.push_back(tank);
    }
    ScaleCharacters();
}

void PlayerScaleController::ScaleCharacters() {
    const int count = static_cast<int>(playersOnBlock.size());
    const int axis = horizontalPlacing ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const Player& tank = *playersOnBlock[i];
        Vec2 point = PointOf(tank.Object());
        // The offset is a fraction of the square's width: 0.25 on a square 40 wide shifts a tank
        // by 10. The other coordinate stays as it was.
        point[axis] = PointOf(*block)[axis] + StackOffset(i, count) * boxWidth;
        PlaceAt(tank.Object(), point);
        tank.Object().transform.scale = GameVariables::originalPlayerScale / StackDivisor(count);
        tank.SetSortingOrder(tank.defaultSortingOrder);
    }
}

void PlayerScaleController::EligibleCharactersScale(const Players& eligiblePlayersList) {
    // Lifts the tanks on offer to full size and order 90 until ScaleCharacters next arranges their
    // square.
    for (const Player* tank : eligiblePlayersList) tank->StandOut(kOnOfferOrder);
}

void PlayerScaleController::DestroyIndicators() {
    for (GameObject* marker : Scenes().FindAllWithTag("Indicator")) marker->Destroy();
}

}  // namespace pellamora::Brastow
