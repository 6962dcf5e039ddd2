#pragma once

#include "ui/framework/popup.h"

namespace pellamora {

/// Shown while a match waits for its connection to come back.
class PopupReconnecting final : public Popup {
public:
    /// The wait has timed out. The main menu tells the player, and clears it.
    static inline bool playerDisconnected = false;

    PopupReconnecting() : Popup(PopupType::Reconnecting) {}
};

}  // namespace pellamora
