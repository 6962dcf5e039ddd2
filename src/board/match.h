// Short ways to the parts of the match that is being played.
#pragma once

#include <string_view>

namespace pellamora {

class Map;
class Player;

inline constexpr std::string_view kGameplayScene = "Gameplay";
inline constexpr std::string_view kTutorialBoard = "JungleTheme_TutorialScene";

/// Only while the board is loaded.
Map& MatchMap();
/// Only during a turn.
Player& CurrentPlayer();

/// The gameplay scene is the active one, and will still be after this frame.
bool IsInGameplay();
bool IsInRoom();
bool IsBotMatch();
bool IsTutorialBoard();
/// The board shows another set of its snakes after every turn.
bool RedrawsSnakes();

}  // namespace pellamora
