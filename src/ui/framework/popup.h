#pragma once

#include <functional>
#include <string_view>

#include "core/prelude.h"

namespace pellamora {

enum class PopupType {
    NetworkDisconnect = 0,
    AvatarSelection = 1,
    GameOver = 2,
    QuitMatch = 3,
    Waiting = 4,
    RewardAdNotLoaded = 5,
    NoPlayers = 6,
    Reconnecting = 7,
    InActive = 8,
    OpponentLeft = 9,
};

std::string_view NameOf(PopupType type);

class IPopup {
public:
    virtual ~IPopup() = default;

    virtual PopupType GetPopupType() const = 0;
    virtual void ShowPopup() = 0;
    virtual void ClosePopup() = 0;
};

/// Base of every modal dialog. It sits on the root of a template below "UI/Popups".
class Popup : public Component, public IPopup {
public:
    /// One callback each, not a list.
    static inline std::function<void(PopupType)> OnOpen;
    static inline std::function<void(PopupType)> OnClose;

    PopupType GetPopupType() const final { return popupType_; }
    void ShowPopup() override;
    /// Destroys the popup, but the UI service goes on counting it as current until it is reset.
    void ClosePopup() override;

    /// For a popup that is set up through its template: a new one takes those settings, before it is created.
    virtual void TakeSettingsFrom(const Popup& /*storedTemplate*/) {}

protected:
    explicit Popup(PopupType popupType) : popupType_(popupType) {}

private:
    PopupType popupType_;
};

}  // namespace pellamora
