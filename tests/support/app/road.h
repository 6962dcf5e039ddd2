#pragma once

// The road from launch to a match, by taps alone.

#include "support/app/app.h"

namespace testing_support {

/// As TapWhenReady, but closes the ads and promotions that get in the way.
void TapPastAds(SteeredApp& app, const std::string& id, double limitSeconds = 60);

/// From launch to the home screen, as someone who has given the consent and played the tutorial.
void ReachHome(SteeredApp& app);
/// The same, and on to the main menu.
void ReachMainMenu(SteeredApp& app);
/// From the board selection, through the theme's panel where the board has one. It must not be locked.
void ChooseBoard(SteeredApp& app, const std::string& mapName);
/// Stores the unlock of every board. Call it before the board selection opens.
void UnlockAllBoards(SteeredApp& app);

struct MatchChoice {
    /// The main menu's control: "VsComputer", "PassAndPlay" or "BotMatch".
    std::string mode = "PassAndPlay";
    std::string board = "JungleTheme";
    int players = 2;
};

/// From the main menu until the scene "Gameplay" has loaded; its transition is then still playing.
void StartMatch(SteeredApp& app, const MatchChoice& choice = {});
/// From launch, with all boards unlocked.
void LaunchIntoMatch(SteeredApp& app, const MatchChoice& choice = {});
/// From launch as a new player, through the consent and the first-play screen, to the tutorial's scene.
void LaunchIntoTutorial(SteeredApp& app);
/// From launch to the tank game's home.
void LaunchIntoBrastow(SteeredApp& app);

}  // namespace testing_support
