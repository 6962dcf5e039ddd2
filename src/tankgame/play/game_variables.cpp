/*
 * Builds a game when the gameplay scene starts, and finds the tanks, yards and squares that belong
 * to a team, a name or a step. OnStart first clears the static state left by the game before, then
 * makes a record for each tank, gathers the squares, applies the line-up and has each playing
 * team's garage bring out a tank. The Player pointers in the shared lists point into records_,
 * which owns the tanks, so clearing it leaves them dangling unless they are dropped too. Yards,
 * garages and flags belong to the component instead, so their accessors need a live instance.
 */
#include "tankgame/play/game_variables.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "tankgame/play/ai_controller.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/player_kill_controller.h"
#include "tankgame/play/player_scale_controller.h"
#include "tankgame/play/yards.h"
#include "tankgame/rules/line_up.h"
#include "tankgame/screens/back_handlers.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr double kEngineSoundSeconds = 5.5;

void TakeOffBoard(Team team) {
    for (Player* tank : GameVariables::PlayersOf(team)) tank->Object().SetActive(false);
    GameController::HideSeat(team);
}

}  // namespace

// Returns the list itself, so callers fill and clear it through the reference. Pick takes its
// choices as red, blue, yellow, green here and in the accessors below, which is not the turn
// order.
Players& GameVariables::PlayersOf(Team team) {
    return Pick(team, redPlayers, bluePlayers, yellowPlayers, greenPlayers);
}

Players& GameVariables::YardOf(Team team) {
    return Pick(team, redPlayersHome, bluePlayersHome, yellowPlayersHome, greenPlayersHome);
}

bool& GameVariables::IsAtHome(Team team) {
    return Pick(team, isRedAtHome, isBlueAtHome, isYellowAtHome, isGreenAtHome);
}

ObjectRef& GameVariables::GarageOf(Team team) {
    return Pick(team, redPHomeComing, bluePHomeComing, yellowPHomeComing, greenPHomeComing);
}

ObjectRef& GameVariables::FlagOf(Team team) {
    return Pick(team, Red_Flag, Blue_Flag, Yellow_Flag, Green_Flag);
}

// Compares whole names, and gives null when no square matches. Player::SetOlPlayerBlock counts on
// that null to put a tank in its yard.
GameObject* GameVariables::BlockNamed(std::string_view name) {
    const auto found = std::find_if(allBlocks.begin(), allBlocks.end(),
                                    [&](const ObjectRef& block) { return block->name == name; });
    return found == allBlocks.end() ? nullptr : found->Get();
}

// Steps are counted per team, so one step number can mean different squares for two teams. The
// rules turn team and step into a name, and the name finds the object.
GameObject* GameVariables::BlockAt(Team team, int step) {
    const Square* square = SquareAt(team, step);
    return square ? BlockNamed(square->name) : nullptr;
}

// Tanks that are hidden or in a yard are included, so index i here is always allPlayerObjects[i].
// PlayerKillController uses that to turn the index of a target back into a tank.
Position GameVariables::CurrentPosition() {
    Position position;
    for (const Player* tank : allPlayerObjects) position.push_back(tank->AsTank());
    return position;
}

void GameVariables::InitAllVariables() {
    BackController::backPressed = false;
    allPlayers.clear();
    allPlayerObjects.clear();
    for (Team team : kAllTeams) PlayersOf(team).clear();
    allBlocks.clear();
    indicatorsList.clear();
    originalPlayerScale = {};
    quickWinCount = 4;
    teams = startingTeams = {Team::Blue, Team::Yellow, Team::Green, Team::Red};
    sixCounter = {};
    GameController::InitAllVariables();
    AIController::InitAllVariables();
    DiceController::InitAllVariables();
    PlayerKillController::InitAllVariables();
    PlayerScaleController::InitAllVariables();
    // Destroys the tanks, so it comes after the lists and the controllers' state have been reset.
    records_.clear();
}

void GameVariables::RotateQuickGame() {
    const Team chosen = GameSelection::currentOptionSelected;
    if (GameSelection::game == "Quick2P_AI") Log("playerString {}", NameOf(chosen));
    const LineUp lineUp = LineUpFor(GameSelection::game, chosen);
    teams = startingTeams = lineUp.teams;
    // A line-up of two teams gives 2 here, in place of the default 4.
    quickWinCount = static_cast<int>(teams.size());
    if (lineUp.aiColor) GameSelection::SetAiColor(*lineUp.aiColor);

    for (Team team : kAllTeams) {
        if (std::find(teams.begin(), teams.end(), team) == teams.end()) TakeOffBoard(team);
    }
    for (Team team : teams) {
        // Appends in turn order, so an index into teams finds its indicator. The list has to be
        // empty on entry, which InitAllVariables sees to.
        indicatorsList.emplace_back(FindShown(NameOf(team) + "_indicator")->Find("GameObject"));
    }
    DiceController::TakePlaceOf(teams.front());
}

// Empties this one list. The tanks live on in records_, and the team lists still point to them.
void GameVariables::DestroyPlayerObjects() {
    allPlayerObjects.clear();
}

// Each play books the next one 5.5 seconds later and keeps its handle. StopSound cancels that
// booking but does not itself silence a clip that is already playing.
void GameVariables::LoopSound() {
    SFXController::PlaySound("TankRun");
    soundRepeat_ = After(kEngineSoundSeconds, [this] { LoopSound(); });
}

void GameVariables::StopSound() {
    soundRepeat_.Stop();
}

void GameVariables::SetVisibleTransition() {
    Log("SetVisibleTransition frames Completed");
}

void GameVariables::OnCreate() {
    Instance = this;
    Platform().neverSleep = true;
    VictoryPanel->SetActive(false);
    transitionPanel = TransitionManager::instance->Object();
    TransitionManager::Uncover();
}

void GameVariables::OnStart() {
    GameSelection::LogEvent("Game Started");
    isGameStarted = false;
    UISoundController::StartGameMusic();
    HideEffects();

    InitAllVariables();
    // Has to follow InitAllVariables, which resets this pointer through PlayerKillController.
    PlayerKillController::instance = std::make_unique<PlayerKillController>();
    CollectTanks();
    for (GameObject* block : Scenes().FindAllWithTag("Blocks")) allBlocks.emplace_back(block);
    RotateQuickGame();
    // Taken before tanks start sharing squares, because stacking and StandOut both work from this
    // full size. It needs at least one collected tank.
    originalPlayerScale = allPlayers.front()->transform.scale;

    built_ = true;
    GameController::InitGameController();
    GameController::RemoveListeners();
    for (Team team : teams) {
        Log("{}  str startPlayerVisiblity", NameOf(team));
        TankSpawnAnimation::Of(team).BringOutNextTank();
    }
}

void GameVariables::HideEffects() {
    for (const ObjectRef& effect : {Bullet, BlackScreen, ShootCounter, Explosion_Tank, Smoke}) {
        effect->SetActive(false);
    }
    backBtn->SetActive(true);
    for (Team team : kAllTeams) {
        FlagOf(team)->SetActive(false);
        GarageOf(team)->SetActive(false);
    }
}

void GameVariables::CollectTanks() {
    for (GameObject* object : Scenes().FindAllWithTag("Player")) {
        // The record sits on the heap, so this pointer stays valid when records_ grows and moves
        // its elements.
        Player* tank = records_.emplace_back(std::make_unique<Player>(*object)).get();
        PlayersOf(tank->team).push_back(tank);
        YardOf(tank->team).push_back(tank);
        allPlayerObjects.push_back(tank);
        allPlayers.emplace_back(object);
        object->transform.rotation = tank->playerInitialRotation;
        Trigger(tank->Body(), "Idle");
        object->SetActive(false);
    }
}

}  // namespace pellamora::Brastow
