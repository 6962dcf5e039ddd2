/*
 * Drives the turns from a finished roll to the next one. `SelectPlayers` finds the tanks that the
 * roll can move, and either moves one at once or waits for a tap. After a move, `CheckWin` or
 * `SwitchPlayer` grants another roll, passes the turn or ends the game, with the game link able to
 * hold the turn or end the game itself. All state is static and shared, and `GameVariables::teams`
 * and `indicatorsList` must stay in step, because one index serves both.
 */
#include "tankgame/play/game_controller.h"

#include <algorithm>

#include "tankgame/play/add_delay.h"
#include "tankgame/play/ai_controller.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_scale_controller.h"
#include "tankgame/play/player_script.h"
#include "tankgame/play/yards.h"
#include "tankgame/rules/line_up.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/sound/sfx_controller.h"

namespace pellamora::Brastow {
namespace {

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the first tank on each square and leaves out tanks in the yard, which have no square.
// Tanks on squares A, A and B and one in the yard give the first and the third.
Players FirstOnEachSquare(const Players& tanks) {
    Players firsts;
    std::vector<ObjectRef> squares;
    for (Player* tank : tanks) {
        if (!tank->playerBlock || Holds(squares, tank->playerBlock)) continue;
        squares.push_back(tank->playerBlock);
        firsts.push_back(tank);
    }
    return firsts;
}

// Does nothing when the team in turn is not in the turn order.
void TriggerTurnIndicator(std::string_view state) {
    const int index = GameController::GetCurrPlayerIndex();
    if (index >= 0) Trigger(*GameVariables::indicatorsList[index], state);
}

// Blue's tank count stands for that of every team.
bool IsComplete(int tanksHome) {
    return tanksHome == std::ssize(GameVariables::bluePlayers);
}

}  // namespace

void GameController::InitAllVariables() {
    currentTeam = winningTeam = std::nullopt;
    currentTeamList.clear();
    eligiblePlayersList.clear();
    eligiblePlayersBlocksList.clear();
    quickWinners.clear();
}

// Needs at least one team. `currentTeam` comes first, since the indicator, the dice and the link
// may all ask whose turn it is.
void GameController::InitGameController() {
    currentTeam = GameVariables::teams.front();
    SetCurrTeam(currentTeam);
    SignalTurn();
    DiceController::SetEnabled(true);
    GameLink::Current().OnRollOffered();
}

void GameController::SelectPlayers() {
    if (!currentTeam) return;
    // No rule may depend on how far the garage's animation has come.
    TankSpawnAnimation::Of(*currentTeam).Finish();
    SetListeners(GameVariables::PlayersOf(*currentTeam));
}

// Keeps the tanks that the rules allow and that are also in `players`, then decides who picks. The
// order of the cases matters: the computer's preferences are asked only when there is more than
// one tank to pick from.
void GameController::SetListeners(const Players& players) {
    eligiblePlayersList.clear();
    for (std::size_t index :
         EligibleTanks(GameVariables::CurrentPosition(), *currentTeam, DiceController::diceNo)) {
        Player* tank = GameVariables::allPlayerObjects[index];
        if (Holds(players, tank)) eligiblePlayersList.push_back(tank);
    }

    // Clears the taps left from an earlier roll; only `OfferChoice` turns any on again.
    RemoveListeners();
    const auto inYard = [](const Player* tank) { return !tank->playerBlock; };
    if (eligiblePlayersList.empty()) {
        // This delayed switch is a forced one, so a six that can move no tank still passes the
        // turn.
        AddDelay::Delay("switchPlayer");
    } else if (eligiblePlayersList.size() > 1 && (IsComputerTurn() || GameLink::Current().IsBotTurn())) {
        MoveByRule(AIController::InitAIPlayers(eligiblePlayersList));
    } else if (eligiblePlayersList.size() == 1 ||
               std::all_of(eligiblePlayersList.begin(), eligiblePlayersList.end(), inYard)) {
        // No choice is left to the player: there is one tank, or all of them wait in the yard,
        // where one is as good as another.
        MoveByRule(*eligiblePlayersList.front());
    } else {
        OfferChoice();
    }
}

// Every eligible tank takes taps, even several on one square, while the scaling and the list of
// squares use one tank for each square.
void GameController::OfferChoice() {
    for (Player* tank : eligiblePlayersList) SetTappable(tank->Object(), true);
    const Players firsts = FirstOnEachSquare(eligiblePlayersList);
    eligiblePlayersBlocksList.clear();
    for (const Player* tank : firsts) eligiblePlayersBlocksList.push_back(tank->playerBlock);
    PlayerScaleController::EligibleCharactersScale(firsts);
    AddEligiblePlayerIndicators(eligiblePlayersList);
}

void GameController::MoveByRule(Player& tank) {
    PlayerScaleController::DestroyIndicators();
    PlayerScript::Of(tank).InitMove(&tank);
}

void GameController::RemoveListeners() {
    for (const ObjectRef& tank : GameVariables::allPlayers) SetTappable(*tank, false);
}

void GameController::AddEligiblePlayerIndicators(const Players& eligible) {
    if (!IsSetIndicators()) return;
    const Players firsts = FirstOnEachSquare(eligible);
    for (Player* tank : eligible) {
        if (tank->playerBlock && !Holds(firsts, tank)) continue;
        // A tank in the yard has no square to mark, so its indicator goes to the team's garage.
        const ObjectRef& spot =
            tank->playerBlock ? tank->playerBlock : GameVariables::Instance->GarageOf(tank->team);
        PlaceAt(Templates().Instantiate(tank->TeamName() + "_Indicator"), PointOf(*spot));
    }
}

bool GameController::IsSetIndicators() {
    return GameLink::Current().IsLocalTurn();
}

bool GameController::CheckSafeBlock(std::string_view destBlockName) {
    return AnyNameHasPart(GameVariables::safeBlocks, destBlockName);
}

void GameController::CheckWin(Player& tank) {
    if (GameSelection::game == "2Player") {
        CheckTwoPlayerWin(tank);
    } else {
        CheckQuickWin(tank);
    }
}

// A tank that gets home leaves the board and earns another roll, unless it was the team's last.
// Then the team is ranked and either the game ends or play goes on without it.
void GameController::CheckQuickWin(Player& tank) {
    tank.Object().SetActive(false);
    const int count = TanksHome(GameVariables::CurrentPosition(), tank.team);
    TankHomeReach::HomeAnimation(tank.TeamName(), count);
    if (!IsComplete(count)) {
        DiceController::ResetDice();
        return GrantAnotherRoll();
    }

    RaiseFlag(tank.team);
    HideSeat(tank.team);
    quickWinners.push_back(tank.team);
    // The link hears of the finish before it is asked whether the game is over. If it says yes,
    // the local count below is not consulted.
    GameLink::Current().OnTeamFinished(tank.team);
    if (GameLink::Current().EndsTheGame()) return;
    // The list already includes this team. With a `quickWinCount` of 4, the third team to finish
    // ends the game.
    if (std::ssize(quickWinners) == GameVariables::quickWinCount - 1) return EndGame(tank.team);
    RetireCurrentTeam();
    SwitchPlayer(true);
}

// The first team with all tanks home wins at once. Until then, each tank that gets home earns
// another roll.
void GameController::CheckTwoPlayerWin(Player& tank) {
    const int count = TanksHome(GameVariables::CurrentPosition(), tank.team);
    // Plays the sound once for each tank at home so far, so the second tank starts it twice.
    for (int i = 0; i < count; ++i) SFXController::PlaySound("TankHomeReach");
    if (IsComplete(count)) {
        RaiseFlag(tank.team);
        return EndGame(tank.team);
    }
    DiceController::ResetDice();
    GrantAnotherRoll();
}

void GameController::RaiseFlag(Team team) {
    Log("{} Team Wins!!", NameOf(team));
    GameVariables::Instance->FlagOf(team)->SetActive(true);
    SFXController::PlaySound("TankFlag");
}

// Leaves the team before it in turn, so that the next switch reaches the team that followed it.
void GameController::RetireCurrentTeam() {
    const Team finished = *currentTeam;
    TriggerTurnIndicator("Idle");
    auto& indicators = GameVariables::indicatorsList;
    // The index is looked up in `teams`, so the indicator must go while the finished team is still
    // listed there.
    indicators.erase(indicators.begin() + GetCurrPlayerIndex());
    for (const ObjectRef& indicator : indicators) Log("{}", indicator->Parent()->name);
    // Must come before the erase, while the finished team still has a place to step back from.
    // With A, B and C and B finished, A becomes current and the list is A, C, so the next switch
    // reaches C.
    currentTeam = PreviousTeam(GameVariables::teams, finished);
    std::erase(GameVariables::teams, finished);
}

// A computer team rolls by itself after a pause, so the dice stays closed to taps and the link is
// offered no roll.
void GameController::GrantAnotherRoll() {
    if (IsComputerTurn()) return AddDelay::Delay("aiTurn");
    DiceController::SetEnabled(true);
    GameLink::Current().OnRollOffered();
}

void GameController::SwitchPlayer(bool forceSwitch) {
    Log("**************** SwitchPlayer ****************");
    // When the link refuses, nothing has been touched yet: the dice and the team in turn stay as
    // they are.
    if (!GameLink::Current().MayEndTurn()) return;
    SFXController::StopSound();
    DiceController::ResetDice();
    Log("******************** DiceController.GetDiceNo () : forceSwitch ********************");
    Log("******************** {} : {} ********************", DiceController::diceNo,
        forceSwitch ? "True" : "False");

    // `diceNo` still holds the roll just played. An unforced switch after a six keeps the team for
    // another roll; a forced one always moves on.
    if (DiceController::diceNo != kSix || forceSwitch) PassTurn();
    SetCurrTeam(currentTeam);
    // Calls itself to step over a dropped team, forced so that a six cannot keep the turn there.
    // Several dropped teams in a row are passed one by one.
    if (GameLink::Current().IsDropped(*currentTeam)) return SwitchPlayer(true);
    GrantAnotherRoll();
}

// The old team's indicator must go idle before `currentTeam` changes, because the indicator is
// found through it.
void GameController::PassTurn() {
    TriggerTurnIndicator("Idle");
    currentTeam = NextTeam(GameVariables::teams, *currentTeam);
    SignalTurn();
    DiceController::SwapDice(*currentTeam);
}

// "Active" is kept for a turn played by hand on this device; computer and remote turns show
// "Computer".
void GameController::SignalTurn() {
    TriggerTurnIndicator(IsComputerTurn() || !IsSetIndicators() ? "Computer" : "Active");
}

void GameController::EndGame(Team winner) {
    winningTeam = winner;
    AddDelay::Delay("victory");
}

void GameController::ShowVictory() {
    GameVariables::Instance->VictoryPanel->SetActive(true);
}

// Without a team the old list stays as it was.
void GameController::SetCurrTeam(std::optional<Team> team) {
    if (team) currentTeamList = GameVariables::PlayersOf(*team);
}

// Returns -1 when no team is in turn or the team has left the order, so check it before using it
// as an index.
int GameController::GetCurrPlayerIndex() {
    const auto& teams = GameVariables::teams;
    const auto found = std::find(teams.begin(), teams.end(), currentTeam);
    return found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
}

bool GameController::IsComputerTurn() {
    return GameSelection::isComputer && currentTeam && Holds(GameSelection::aiColor, *currentTeam);
}

void GameController::HideSeat(Team team) {
    HideNamed("Dice_" + NameOf(team));
    HideNamed(NameOf(team) + "_indicator");
}

}  // namespace pellamora::Brastow
