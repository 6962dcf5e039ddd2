/*
 * Keeps one current screen and one current popup, made from stored templates. The constructor
 * files each prototype under its type; SwitchToScreen and ShowPopup look the type up, instantiate
 * a copy and keep a handle to it. Screens replace each other, while a popup blocks later ones
 * until ResetPopUp runs, by a call or after its scene is unloaded.
 */
#include "ui/framework/menu_ui_service.h"

namespace pellamora {

MenuUiService::MenuUiService() {
    for (const std::string& path : Templates().PathsUnder("UI/Screens")) {
        // Templates without the component are skipped, and a later one of the same type replaces
        // the earlier.
        if (auto* screen = Templates().Prototype(path).Get<CustomScreen>())
            screens_[screen->GetScreenType()] = screen;
    }
    for (const std::string& path : Templates().PathsUnder("UI/Popups")) {
        if (auto* popup = Templates().Prototype(path).Get<Popup>()) popups_[popup->GetPopupType()] = popup;
    }
    // A popup that went with its scene must not keep all later ones from showing.
    Scenes().sceneUnloaded.Subscribe(*this, [this](const std::string&) {
        if (!popup_) ResetPopUp();
    });
}

const std::map<GameMode, ScreenType>& MenuUiService::ScreenTypesForGameModes() {
    static const std::map<GameMode, ScreenType> kScreens{
        {GameMode::ONLINE, ScreenType::Online},
        {GameMode::ONLINE1, ScreenType::Online1},
        {GameMode::PLAY_WITH_FRIENDS, ScreenType::PlayWithFriends},
        {GameMode::PASS_AND_PLAY, ScreenType::PassAndPlay},
        {GameMode::VS_COMPUTER, ScreenType::VsComputer}};
    return kScreens;
}

IScreen* MenuUiService::SwitchToScreen(ScreenType screenType) {
    // Checked before anything is closed, so an unknown type leaves the present screen open.
    if (!screens_.contains(screenType)) {
        LogError("There is no template for the screen {}", NameOf(screenType));
        return CurrentScreen();
    }
    if (screen_) screen_->CloseScreen();

    // A prototype is named by its template's path.
    const std::string& path = static_cast<CustomScreen*>(screens_.at(screenType))->Object().name;
    auto* screen = Templates().Instantiate(path).Get<CustomScreen>();
    // Set before OpenScreen, so code that runs during opening already finds this screen as the
    // current one.
    screen_ = screen;
    screen->OpenScreen();
    Log("SwitchToScreen {}", NameOf(screenType));
    return CurrentScreen();
}

IPopup* MenuUiService::ShowPopup(PopupType popupType) {
    // Closing does not clear this flag here: until ResetPopUp, a request for another type still
    // gets the current popup, or null if that is gone.
    if (popupIsCurrent_) return CurrentPopup();
    if (!popups_.contains(popupType)) {
        LogError("There is no template for the popup {}", NameOf(popupType));
        return nullptr;
    }
    const Popup& stored = *static_cast<Popup*>(popups_.at(popupType));
    const auto takeSettings = [&](GameObject& object) { object.Get<Popup>()->TakeSettingsFrom(stored); };
    auto* popup = Templates().Instantiate(stored.Object().name, nullptr, takeSettings).Get<Popup>();
    popup_ = popup;
    popupIsCurrent_ = true;
    popup->ShowPopup();
    return popup;
}

void MenuUiService::ClosePopup() {
    if (popup_) popup_->ClosePopup();
}

void MenuUiService::Reset() {
    ResetScreen();
    ResetPopUp();
}

void MenuUiService::ResetPopUp() {
    // Only forgets the popup; it does not close it.
    popup_ = nullptr;
    popupIsCurrent_ = false;
}

}  // namespace pellamora
