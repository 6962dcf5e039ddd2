#pragma once

#include "core/game_types.h"
#include "ui/framework/screen.h"

namespace pellamora {

/// Offers the five modes and the tank game, and tells of a match that ended with a lost connection.
class MainMenuUi final : public CustomScreen {
public:
    MainMenuUi() : CustomScreen(ScreenType::MainMenu) {}

    Handle<GameObject> mainPanel;

    void OpenScreen() override;
    void CloseScreen() override;

    void OnClick_Online();
    void OnClick_Online1();
    void OnClick_PlayWithFriends();
    void OnClick_VSComputer();
    void OnClick_PassAndPlay();
    void OpenBrastow();
    void OnClick_BackToHomeScreen();

protected:
    void OnStart() override;
    /// The back key is read late, so that the first-play screen can take the press first.
    void OnLateUpdate() override;

private:
    void RemovePromotion();

    /// The cross-promotion canvas.
    Handle<GameObject> temp_;
};

}  // namespace pellamora
