#pragma once

#include "ui/framework/screen.h"

namespace pellamora {

/// A screen between the main menu and a match. Its back button and the back key lead to the main menu.
class SetupScreen : public CustomScreen {
public:
    void OnClick_Back();

protected:
    using CustomScreen::CustomScreen;

    /// The back key is read late, so that a panel which lies over the screen can take the press first.
    void OnLateUpdate() override;
    /// What both of them do.
    virtual void GoBack();
};

/// The back key for a panel that lies over a screen. A popup lies over both, so the press is left to that.
bool TakeBackPressForPanel();

}  // namespace pellamora
