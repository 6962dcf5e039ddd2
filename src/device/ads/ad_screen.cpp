/*
 * Runs the screen of an ad, from the countdown of a rewarded one to its closing.
 */
#include "device/ads/ad_screen.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/input.h"

namespace device {

using namespace engine;

void AdScreen::OnCreate() {
    Object().KeepAcrossScenes();
    if (form_ != Form::Banner) Input().CaptureBack(*this, [this] { Close(); });
    if (IsRewarded()) ShowCountdown();
}

void AdScreen::OnUpdate() {
    if (!IsRewarded() || watched_ >= kRewardSeconds) return;
    watched_ += Time().RealDelta();
    ShowCountdown();
    // The early return above ends the counting once the time is reached, so this is raised at most
    // once.
    if (watched_ >= kRewardSeconds) earned.Raise();
}

void AdScreen::ShowCountdown() {
    const float left = kRewardSeconds - watched_;
    secondsLeft->text = std::to_string(static_cast<int>(std::ceil(left)));
    progress->fillAmount = std::min(watched_ / kRewardSeconds, 1.0f);
    whileCounting->SetActive(left > 0);
    onceEarned->SetActive(left <= 0);
}

void AdScreen::Close() {
    // A repeated call stops here, since the first one deactivates the object before it raises
    // `closed`.
    if (!Object().IsActive()) return;
    Input().ReleaseBack(*this);
    Object().SetActive(false);
    Object().Destroy();
    closed.Raise();
}

}  // namespace device
