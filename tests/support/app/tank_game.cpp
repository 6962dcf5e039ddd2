/*
 * Opens the tank game, plays it by tapping and sets up positions directly. PlayToPodium repeats
 * TakeTankTurn until the state names a winner. ArrangeTanks skips the taps and writes to the
 * game's own objects, so the game must already be running in the test's process.
 */
#include "support/app/tank_game.h"

#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_scale_controller.h"
#include "tankgame/play/player_script.h"

namespace testing_support {

using namespace pellamora::Brastow;

void OpenTankHome(App& app) {
    app.Step(4);
    engine::Scenes().Load(kHomeScene);
    app.Step(1);
}

void StartTankGame(SteeredApp& app, const std::string& mode, int carouselSteps) {
    app.TapWhenReady("Play");
    app.Step(0.3);
    for (int i = 0; i < carouselSteps; ++i) app.TapWhenReady("Colour:right");
    app.TapWhenReady("Mode:" + mode);
    app.WaitFor("scene", kGameplayScene);
    app.Step(1);
}

void TakeTankTurn(SteeredApp& app) {
    for (const std::string& id : app.ControlIds()) {
        if (id != "Dice" && !id.starts_with("Tank:")) continue;
        app.Tap(id);
        break;
    }
    app.Step(0.5);
}

void PlayToPodium(SteeredApp& app) {
    for (int turn = 0; app.State()["tanks"]["winner"].is_null(); ++turn) {
        // A turn lasts at least half a second of app time, tap or no tap, so this gives up after
        // some 10,000 seconds.
        if (turn > 20000) throw std::runtime_error("the game has stalled: " + app.State().dump());
        TakeTankTurn(app);
    }
    app.Step(2);
}

void ArrangeTanks(Team team, const std::vector<int>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Player& tank = *GameVariables::PlayersOf(team).at(i);
        // A tank on the road must not stay listed in the yard as well.
        std::erase(GameVariables::Instance->YardOf(team), &tank);
        tank.playerBlock = GameVariables::BlockAt(team, steps[i]);
        ShowAt(tank.Object(), PointOf(*tank.playerBlock));
        PlayerScaleController::ManagePlayers(*tank.playerBlock, tank.playerBlock->name);
        // No block follows the last one, so a tank placed there is hidden rather than turned.
        if (const auto* next = GameVariables::BlockAt(team, steps[i] + 1)) {
            PlayerScript::PlayerDirection(tank.Object(), PointOf(*tank.playerBlock), PointOf(*next));
        } else {
            tank.Object().SetActive(false);
        }
    }
}

}  // namespace testing_support
