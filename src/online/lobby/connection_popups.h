#pragma once

// The popups that tell of the connection and of a match that ended early.

#include "ui/framework/popup.h"

namespace pellamora {

/// Covers a lobby while it connects. The lobby closes it; after ten seconds it gives up.
class PopupWaiting final : public Popup {
public:
    PopupWaiting() : Popup(PopupType::Waiting) {}

    void ShowPopup() override;
};

/// A message with an OK button, for which the back key stands in.
class NoticePopup : public Popup {
public:
    void OnClick_OK();

protected:
    using Popup::Popup;

    void OnUpdate() override;
    /// Once the popup has closed. It leads to the main menu unless overridden.
    virtual void GoOn();
};

class PopupNetworkDisconnect final : public NoticePopup {
public:
    PopupNetworkDisconnect() : NoticePopup(PopupType::NetworkDisconnect) {}
};

/// The player was removed from a match for missing too many turns.
class PopupInActive final : public NoticePopup {
public:
    PopupInActive() : NoticePopup(PopupType::InActive) {}

    void ShowPopup() override;
};

/// Comes before the result of a match that has nobody left to play against.
class PopupOpponentLeft final : public NoticePopup {
public:
    PopupOpponentLeft() : NoticePopup(PopupType::OpponentLeft) {}

protected:
    void GoOn() override;
};

/// Offers a new public search.
class PopupNoPlayers final : public Popup {
public:
    PopupNoPlayers() : Popup(PopupType::NoPlayers) {}

    void ShowPopup() override;
    void OnClick_Yes();
    void OnClick_No();

protected:
    void OnUpdate() override;
};

}  // namespace pellamora
