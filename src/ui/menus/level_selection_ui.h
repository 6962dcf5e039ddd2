#pragma once

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "ui/menus/player_updaters.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

class RewardAdCheck;

/// Picks the board of the next match, and goes on to the set-up screen of the chosen mode.
class LevelSelectionUi final : public SetupScreen {
public:
    LevelSelectionUi() : SetupScreen(ScreenType::LevelSelection) {}

    Handle<Button> avatarSelectionButton;
    Handle<Button> backButton;
    Handle<GameObject> loadingImage;
    Handle<RewardAdCheck> rewardAdCheck;
    /// Accepts a locked board as well, though its unlock is started all the same.
    bool _unlockAllAds = false;

    void OpenScreen() override;
    void OnClick_SelectLevel(const std::string& mapName);
    static ScreenType GetScreenTypeForGameMode();

private:
    PlayerNameUpdater playerName_;
};

/// A panel that opens over the board list in place of its two corner buttons. Its object is named
/// "LS_" and the theme, or "Customization_BgPanel".
class DisableScreen final : public Component {
public:
    Handle<Button> avatarSelectionButton;
    Handle<Button> backButton;

    void Enablescreen();
    void Disablescreen();
    static void OpenMoreApp();

protected:
    void OnUpdate() override;
};

/// On the header of a group of boards: a tap folds the group in or out.
class FoldoutLevelSelection final : public Component {
public:
    static constexpr float kFoldedHeight = 200;
    static constexpr float kUnfoldedHeight = 400;

    Handle<LayoutElement> layoutElement;

    void OnPointerClick();
};

}  // namespace pellamora
