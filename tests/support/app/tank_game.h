#pragma once

#include "support/app/app.h"
#include "tankgame/rules/team.h"

namespace testing_support {

/// Straight to the tank home, past the app's own menus.
void OpenTankHome(App& app);
/// From the tank home to the first roll. `mode` is a game name, such as "Quick2".
void StartTankGame(SteeredApp& app, const std::string& mode, int carouselSteps = 0);
/// Taps the dice or a tank if either is on offer, and lets half a second pass.
void TakeTankTurn(SteeredApp& app);
void PlayToPodium(SteeredApp& app);

/// Puts a colour's first tanks on these steps, as if they had driven there.
void ArrangeTanks(pellamora::Brastow::Team team, const std::vector<int>& steps);

}  // namespace testing_support
