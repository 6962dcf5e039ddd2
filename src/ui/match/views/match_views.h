// The templates of the match display.
#pragma once

namespace pellamora {

/// "PlayerHud".
void RegisterPlayerHudTemplate();
/// "GameHud" and "StatsUi".
void RegisterGameHudTemplates();
void RegisterTransitionScreens();
/// The result with its background, and the smaller popups.
void RegisterMatchPopups();

inline void RegisterMatchViews() {
    RegisterPlayerHudTemplate();
    RegisterGameHudTemplates();
    RegisterTransitionScreens();
    RegisterMatchPopups();
}

}  // namespace pellamora
