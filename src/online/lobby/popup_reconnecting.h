#pragma once

#include "ui/framework/popup.h"

namespace pellamora {

/// Waits twenty seconds for a lost connection. Over the friends' waiting room it takes the seat again;
/// elsewhere, whoever showed it closes it.
class PopupReconnecting final : public Popup {
public:
    /// The wait has timed out. The main menu tells the player, and clears it.
    static inline bool playerDisconnected = false;

    PopupReconnecting() : Popup(PopupType::Reconnecting) {}

    void ShowPopup() override;
    void ClosePopup() override;

protected:
    void OnUpdate() override;

private:
    void OnRejoined();
    void GiveUp();

    RoutineHandle cor_;
};

}  // namespace pellamora
