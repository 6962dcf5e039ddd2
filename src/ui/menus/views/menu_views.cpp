/*
 * Ties the scene "Menu" and the paths of five screens to the functions that build them. The
 * strings are the keys, so a changed path must change wherever a screen is requested too.
 */
#include "ui/menus/views/menu_views.h"

#include "ui/menus/menu_state.h"

namespace pellamora {

void RegisterMenuViews() {
    Scenes().Register("Menu", [](Scene& scene) { scene.AddObject("MenuController").Add<MenuController>(); });
    Templates().Register("UI/Screens/MainMenu", menus::BuildMainMenu);
    Templates().Register("UI/Screens/LevelSelection", menus::BuildLevelSelection);
    Templates().Register("UI/Screens/VsComputer", menus::BuildVsComputer);
    Templates().Register("UI/Screens/PassAndPlay", menus::BuildPassAndPlay);
    Templates().Register("UI/Screens/CustomizationScreen", menus::BuildCustomizationScreen);
}

}  // namespace pellamora
