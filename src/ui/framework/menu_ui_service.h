#pragma once

#include "core/game_types.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

/// Makes screens and popups from the templates below "UI/Screens" and "UI/Popups".
class MenuUiService final : public IUiService, public Tracked {
public:
    MenuUiService();

    /// The set-up screen that follows the choice of a board.
    static const std::map<GameMode, ScreenType>& ScreenTypesForGameModes();

    const std::map<ScreenType, IScreen*>& Screens() const override { return screens_; }
    const std::map<PopupType, IPopup*>& Popups() const override { return popups_; }
    IScreen* CurrentScreen() const override { return screen_.Get(); }
    IPopup* CurrentPopup() const override { return popup_.Get(); }

    IScreen* SwitchToScreen(ScreenType screenType) override;
    IPopup* ShowPopup(PopupType popupType) override;
    void ClosePopup() override;
    void Reset() override;
    void ResetPopUp() override;
    void ResetScreen() override { screen_ = nullptr; }

private:
    std::map<ScreenType, IScreen*> screens_;
    std::map<PopupType, IPopup*> popups_;
    Handle<CustomScreen> screen_;
    Handle<Popup> popup_;
    /// Stays set when the popup is closed.
    bool popupIsCurrent_ = false;
};

}  // namespace pellamora
