// Setting up and playing a local match of Snakes and Ladders.
#pragma once

#include "board/piece/player.h"
#include "support/app/app.h"
#include "support/app/test_board.h"

namespace testing_support {

struct MatchSetup {
    pellamora::GameMode mode = pellamora::GameMode::PASS_AND_PLAY;
    std::string board = kTestBoard;
    int players = 2;
    /// How many tutorial pages the player has seen.
    int tutorialProgress = 2;
};

/// Goes past the menus, and returns as the scene "Gameplay" arrives.
void BeginLoadingMatch(App& app, const MatchSetup& setup = {});
/// The same, and on until the transition has closed and seat 1 is on turn.
void LoadMatch(App& app, const MatchSetup& setup = {});

pellamora::Player& Piece(int id);
/// Between turns.
void PutOnCell(int id, int cell);
/// From now on; 0 gives the dice back to chance.
void FixRolls(int value);
/// The player on turn taps, and the turn is played to its end. A `value` above 0 fixes the roll.
/// Returns what was rolled.
int TakeTurn(App& app, int value = 0);

inline const Json& Match(const SteeredApp& app) {
    return app.State().at("match");
}
inline int CellOf(const SteeredApp& app, int id) {
    return Match(app).at("pieces").at(id - 1).at("cell");
}

/// Taps each human's dice, and closes what is in its way, until someone has won.
void PlayToWinner(SteeredApp& app);

}  // namespace testing_support
