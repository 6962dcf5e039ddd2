/*
 * Puts the popup last among its siblings, and closes it and resets the service on the button or
 * the back key.
 */
#include "ui/match/popup_reward_ad_not_loaded.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

void PopupRewardAdNotLoaded::ShowPopup() {
    Popup::ShowPopup();
    Object().SetAsLastSibling();
}

void PopupRewardAdNotLoaded::OnClick_OK() {
    ClosePopup();
    Locator::UiService->ResetPopUp();
}

void PopupRewardAdNotLoaded::OnUpdate() {
    if (Input().TakeBackPress()) OnClick_OK();
}

}  // namespace pellamora
