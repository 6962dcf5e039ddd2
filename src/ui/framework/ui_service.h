#pragma once

#include <map>

#include "ui/framework/popup.h"
#include "ui/framework/screen.h"

namespace pellamora {

/// Shows at most one screen and one popup. It has no history: going back is a switch like any other.
class IUiService {
public:
    virtual ~IUiService() = default;

    /// The templates. What is set on a popup's carries into every one shown later.
    virtual const std::map<ScreenType, IScreen*>& Screens() const = 0;
    virtual const std::map<PopupType, IPopup*>& Popups() const = 0;

    /// Null when there is none, or its object is gone.
    virtual IScreen* CurrentScreen() const = 0;
    virtual IPopup* CurrentPopup() const = 0;

    virtual IScreen* SwitchToScreen(ScreenType screenType) = 0;
    /// While another popup is current, the request is dropped and that one is returned.
    virtual IPopup* ShowPopup(PopupType popupType) = 0;
    /// Follow it with ResetPopUp or Reset: until then no other popup shows.
    virtual void ClosePopup() = 0;

    // These forget without closing. Reset comes before every scene load.
    virtual void Reset() = 0;
    virtual void ResetPopUp() = 0;
    virtual void ResetScreen() = 0;
};

}  // namespace pellamora
