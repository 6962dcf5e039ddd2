#pragma once

// The two set-up screens that promise opponents from afar.

#include "ui/menus/profile_form.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// Sets up a public match: name and colour, then any room on the chosen board.
class OnlineUi final : public SetupScreen, public AvatarForm {
public:
    /// A room has been entered.
    static inline Event<> OnStartGame;

    OnlineUi() : SetupScreen(ScreenType::Online) {}

    void OpenScreen() override;
    void CloseScreen() override;
    /// Strangers see this name, so the default is not translated.
    void UpdatePlayerName();
    void OnClick_StartGame();

protected:
    void OnStart() override { ApplyStoredColor(); }
    void OnUpdate() override { ApplyStoredColor(); }

private:
    void OnJoinRoomSuccess() { OnStartGame.Raise(); }
    void OnConnected();
};

/// Sets up the bot match. It never connects, but it does ask for the internet.
class OnlineUi1 final : public SetupScreen, public AvatarForm {
public:
    static inline Event<> OnStartGame;

    OnlineUi1() : SetupScreen(ScreenType::Online1) {}

    Handle<GameObject> loadingImg;

    void OpenScreen() override;
    void CloseScreen() override;
    void OnClick_StartGame();

protected:
    void OnStart() override { ApplyStoredColor(); }
    void OnUpdate() override;
};

}  // namespace pellamora
