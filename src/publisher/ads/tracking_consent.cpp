/*
 * Stores the player's consent to tracking and then has the home screen load its ads; a later
 * duplicate of the component destroys its own object.
 */
#include "publisher/ads/tracking_consent.h"

#include "engine/storage/preferences.h"
#include "ui/home/home_screen.h"

namespace pellamora {

void IOSATTManager::OnCreate() {
    if (instance) return Object().Destroy();
    instance = this;
}

Routine IOSATTManager::SetADConsent(bool isPopUp) {
    co_await WaitSeconds(0.1);
    if (isPopUp) {
        co_await WaitSeconds(1);
        co_return;
    }
    Prefs().SetString("AdvetisementStatus", "personalized");
    Prefs().SetInt("ATTPromptDone", 1);
    HomeScreen::Instance->LoadAds();
}

}  // namespace pellamora
