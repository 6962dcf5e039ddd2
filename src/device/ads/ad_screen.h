#pragma once

#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace device {

/// An ad on the screen. A full-screen one takes the back key; the game and its music go on below it.
class AdScreen final : public engine::Component {
public:
    enum class Form { Banner, Interstitial, Rewarded };

    static constexpr float kRewardSeconds = 5;

    explicit AdScreen(Form form) : form_(form) {}

    // The views of a rewarded ad.
    engine::Handle<engine::Text> secondsLeft;
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::GameObject> whileCounting;
    engine::Handle<engine::GameObject> onceEarned;

    engine::Event<> tapped;
    engine::Event<> earned;
    engine::Event<> closed;

    bool IsRewarded() const { return form_ == Form::Rewarded; }
    void Tap() { tapped.Raise(); }
    void Close();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowCountdown();

    Form form_;
    float watched_ = 0;
};

}  // namespace device
