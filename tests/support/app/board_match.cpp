/*
 * Sets up and plays local matches, partly through commands and partly through the game's own
 * objects. Reaching those through Locator works only with App, which runs in the test's process.
 * BeginLoadingMatch fills in the settings before it switches the game state, and LoadMatch waits
 * for the board to be open. PlayToWinner needs only commands and the reported state, so it takes
 * any SteeredApp.
 */
#include "support/app/board_match.h"

#include "board/dice/dice.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player_data_updater.h"
#include "board/piece/player_movement.h"
#include "board/players/player_service.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "ui/match/player_hud.h"

namespace testing_support {

using namespace pellamora;

void BeginLoadingMatch(App& app, const MatchSetup& setup) {
    app.Do(fmt::format("pref int FirstPlay_TutorialSceneLoad {}", setup.tutorialProgress));
    // The settings below are reached through Locator, so the app has to step until its services
    // exist.
    app.StepUntil("the services", [] { return Locator::GameStateMananger != nullptr; });
    GameSettings& settings = *Locator::GameSettings;
    settings.GameMode = setup.mode;
    settings.MapToLoad = setup.board;
    settings.MaxPlayerCount = setup.players;
    // Outside pass and play one seat is human: 4 players make 3 AI players.
    settings.MaxAiPlayerCount = setup.mode == GameMode::PASS_AND_PLAY ? 0 : setup.players - 1;
    Locator::GameStateMananger->SwitchGameState(*Locator::GameStateProvider->GameState_LoadSinglePlayer);
    if (setup.board == kTestBoard) UseTestBoard();
    app.Step(1.0 / 60);
}

void LoadMatch(App& app, const MatchSetup& setup) {
    BeginLoadingMatch(app, setup);
    app.WaitFor("screen", nullptr);
    // Try, because there may be no ad to close.
    app.Try("tap CloseAd");
}

Player& Piece(int id) {
    // Ids count from 1: piece 1 is entry 0.
    return *Locator::PlayerService->PlayerList.at(id - 1);
}

void PutOnCell(int id, int cell) {
    Player& piece = Piece(id);
    // Comes first, as it needs the number of the cell that the piece is leaving.
    MatchMap().RemoveOccupant(piece.PlayerData.CurrentBlockNumber, piece);
    piece.PlayerDataUpdater->UpdateData(cell);
    piece.PlayerMovement->UpdateParent(cell);
    MatchMap().AddOccupant(cell, piece);
}

void FixRolls(int value) {
    Locator::DebugSettings->DiceValue = value;
}

int TakeTurn(App& app, int value) {
    // Counted before the tap: if 3 turns have started, the fourth shows that this one is over. A
    // winning roll starts no further turn, hence the second condition.
    const int turns = app.Logged("Start Player Turn");
    const Player& piece = CurrentPlayer();
    FixRolls(value);
    app.Tap(fmt::format("Dice:{}", piece.PlayerData.PlayerId));
    app.StepUntil("the end of the turn",
                  [&] { return app.Logged("Start Player Turn") > turns || !Match(app)["winner"].is_null(); });
    FixRolls(0);
    return piece.PlayerHud->Dice->DiceRollOutput;
}

void PlayToWinner(SteeredApp& app) {
    constexpr int kLongestMatchSeconds = 7200;
    for (int second = 0; second < kLongestMatchSeconds; ++second) {
        app.Step(1);
        const Json match = Match(app);
        if (!match.at("winner").is_null()) return;
        // Nothing is in the way while a roll is under way or when the tap was accepted. Only a
        // refused tap goes on to close what covers the dice.
        if (!match["roll"].is_null() || !app.Try("tap Dice:" + match["turn"].dump()).contains("error"))
            continue;
        for (const std::string& id : app.ControlIds()) {
            if (id == "CloseAd" || id == "CloseTutorial") app.Tap(id);
        }
    }
    throw std::runtime_error("nobody has won: " + Match(app).dump());
}

}  // namespace testing_support
