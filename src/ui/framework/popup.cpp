/*
 * Names popup types and tells the shared callbacks when a popup opens or closes.
 */
#include "ui/framework/popup.h"

#include <array>

namespace pellamora {

std::string_view NameOf(PopupType type) {
    // The enum value is the index, so the order must match: GameOver is 2 and picks the third
    // name.
    constexpr std::array kNames{"NetworkDisconnect", "AvatarSelection",   "GameOver",  "QuitMatch",
                                "Waiting",           "RewardAdNotLoaded", "NoPlayers", "Reconnecting",
                                "InActive",          "OpponentLeft"};
    return kNames.at(static_cast<std::size_t>(type));
}

void Popup::ShowPopup() {
    if (OnOpen) OnOpen(popupType_);
}

void Popup::ClosePopup() {
    if (OnClose) OnClose(popupType_);
    Object().Destroy();
}

}  // namespace pellamora
