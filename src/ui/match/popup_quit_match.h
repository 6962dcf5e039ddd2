#pragma once

#include "ui/framework/popup.h"

namespace pellamora {

/// Asks whether to quit. Its handlers need no popup, since they also serve the exit and leave panels.
class PopupQuitMatch final : public Popup {
public:
    /// A match was left, so the menu opens on the choice of a board.
    static inline bool fromQuit = false;
    /// Sets fromQuit, except in a friends' room: that room is gone once left, and its boards would lead
    /// to a waiting room with nobody to wait for.
    static void LeftMatch();

    Handle<GameObject> Native_Panel;

    PopupQuitMatch() : Popup(PopupType::QuitMatch) {}

    void ShowPopup() override;

    /// Quits the app on the home screen, and goes to the menu from anywhere else.
    static void OnClick_Ok();
    static void OnClick_No();
    static void OnClick_MoreApps();
};

/// Opens the quit popup on the back key.
class QuitGame final : public Component {
protected:
    void OnUpdate() override;
};

}  // namespace pellamora
