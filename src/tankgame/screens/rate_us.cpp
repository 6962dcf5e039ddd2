/*
 * Collects a star count and acts on it when the popup is confirmed. A tap stores the count and
 * wakes the rate button, and rateUsOrNot then closes the popup and picks store page or mail by the
 * count.
 */
#include "tankgame/screens/rate_us.h"

#include "core/app_settings.h"
#include "device/device.h"
#include "device/links/address.h"
#include "engine/storage/preferences.h"
#include "tankgame/screens/home_screen.h"

namespace pellamora::Brastow {
namespace {

// Two stars still lead to the mail, three to the store.
constexpr int kMostStarsForFeedback = 2;

std::string FeedbackLink() {
    const std::string body =
        fmt::format("Hello, Here's my feedback for Vexhold App Version {} : ", AppVersion());
    return fmt::format("mailto:{}?subject={}&body={}", AppSettings()["links"]["support_mail"].Text(),
                       device::PercentEncoded("Feedback for Vexhold App Google Play"),
                       device::PercentEncoded(body));
}

void StoreIsRate(std::string_view word) {
    Prefs().SetString("isRate", word);
    Prefs().Save();
}

}  // namespace

void RateUs::OnStart() {
    isRated = false;
    rateNow->disabledOpacity = 0.2f;
    // Written just when missing, so an earlier "true" lasts.
    if (!Prefs().HasKey("isRate")) StoreIsRate("false");
    ShowStars();
    rateUsPopUp->SetActive(false);
}

void RateUs::onStarTap(int number) {
    Log("onStarTap");
    starCount = number;
    isRated = true;
    ShowStars();
    Log("starCount  {}", starCount);
}

void RateUs::ShowStars() {
    rateNow->interactable = isRated;
    // With starCount 3, indices 0 to 2 are filled and the rest blank.
    for (int i = 0; i < std::ssize(allStar); ++i) allStar[i]->sprite = i < starCount ? fillStar : blankStar;
}

void RateUs::rateUsOrNot(bool isRate) {
    rateUsPopUp->SetActive(false);
    if (!isRate) return;
    if (starCount > kMostStarsForFeedback) {
        StoreIsRate("true");
        HomeScreen::RateUs();
    } else {
        device::Links().Open(FeedbackLink());
    }
}

}  // namespace pellamora::Brastow
