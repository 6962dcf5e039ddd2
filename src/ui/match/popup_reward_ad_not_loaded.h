#pragma once

#include "ui/framework/popup.h"

namespace pellamora {

/// Says that no rewarded ad is ready.
class PopupRewardAdNotLoaded final : public Popup {
public:
    PopupRewardAdNotLoaded() : Popup(PopupType::RewardAdNotLoaded) {}

    void ShowPopup() override;
    void OnClick_OK();

protected:
    void OnUpdate() override;
};

}  // namespace pellamora
