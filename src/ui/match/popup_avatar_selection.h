#pragma once

#include "ui/framework/popup.h"

namespace pellamora {

/// Presents the four avatars. No flow of the app opens it at present.
class PopupAvatarSelection final : public Popup {
public:
    PopupAvatarSelection() : Popup(PopupType::AvatarSelection) {}

    void ShowPopup() override {
        Popup::ShowPopup();
        Object().SetActive(true);
    }
    void OnClick_Confirm() { ClosePopup(); }
};

}  // namespace pellamora
