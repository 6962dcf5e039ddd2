#pragma once

#include <optional>

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

// The course of a turn: what a roll leads to, who plays next, who has finished and when the game ends.
class GameController {
public:
    static constexpr int TOTAL_MOVES = kFinishStep;

    static inline std::optional<Team> currentTeam;
    // Set when the game ends: the last team to finish, or online the team left when drops ended it.
    static inline std::optional<Team> winningTeam;
    static inline Players currentTeamList;
    static inline Players eligiblePlayersList;
    static inline std::vector<ObjectRef> eligiblePlayersBlocksList;  // the squares marked for a choice
    // The teams that brought all four tanks home, in finishing order.
    static inline std::vector<Team> quickWinners;

    static void InitAllVariables();
    static void InitGameController();

    // Judges the roll that has just ended: passes, moves a tank, or waits for a tap on one.
    static void SelectPlayers();
    static void SetListeners(const Players& players);
    static void RemoveListeners();
    static void AddEligiblePlayerIndicators(const Players& eligible);
    static bool IsSetIndicators();
    // `destBlockName` is a team code and a step, such as "r40".
    static bool CheckSafeBlock(std::string_view destBlockName);

    // A tank has reached its finish square.
    static void CheckWin(Player& tank);
    static void GrantAnotherRoll();
    // Ends the turn. A six keeps it with the same team, unless the switch is forced.
    static void SwitchPlayer(bool forceSwitch);
    static void EndGame(Team winner);
    static void ShowVictory();

    static void SetCurrTeam(std::optional<Team> team);
    // The index of the team in turn in the turn order; -1 if it is not there.
    static int GetCurrPlayerIndex();
    static bool IsComputerTurn();
    // Hides the team's turn indicator and resting dice.
    static void HideSeat(Team team);

private:
    static void OfferChoice();
    static void MoveByRule(Player& tank);
    static void CheckQuickWin(Player& tank);
    static void CheckTwoPlayerWin(Player& tank);
    static void RaiseFlag(Team team);
    static void RetireCurrentTeam();
    static void PassTurn();
    static void SignalTurn();
};

}  // namespace pellamora::Brastow
