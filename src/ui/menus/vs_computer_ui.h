#pragma once

#include "ui/menus/profile_form.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// Sets up a match against the computer: name, colour and the number of pieces.
class VsComputerUi final : public SetupScreen, public AvatarForm {
public:
    static inline Event<> OnStartGame;

    VsComputerUi() : SetupScreen(ScreenType::VsComputer) {}

    Handle<GameObject> loadingImg;

    void OpenScreen() override;
    void OnClick_StartGame();

protected:
    void OnStart() override { ApplyStoredColor(); }
    void OnUpdate() override { ApplyStoredColor(); }
};

}  // namespace pellamora
