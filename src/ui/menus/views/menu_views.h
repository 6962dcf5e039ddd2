#pragma once

#include "core/prelude.h"

namespace pellamora {

class PlayerCostomization;

/// The scene "Menu" and the templates of its screens.
void RegisterMenuViews();

namespace menus {

void BuildMainMenu(GameObject& root);
void BuildLevelSelection(GameObject& root);
void BuildVsComputer(GameObject& root);
void BuildPassAndPlay(GameObject& root);
void BuildCustomizationScreen(GameObject& root);
/// The name-and-colour panel of the board selection.
PlayerCostomization& BuildCustomizationPanel(GameObject& panel);

}  // namespace menus
}  // namespace pellamora
