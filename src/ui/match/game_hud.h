#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"

namespace pellamora {

/// What the players of a local match share: the speed and six buttons and the tutorial. Template "GameHud".
class GameHud final : public Component {
public:
    /// The ad of that button has granted its reward. While RewardedSix is set, the next roll is a six.
    static inline bool RewardedSpeed = false;
    static inline bool RewardedSix = false;

    Handle<Button> sixButton;
    /// Wide for two players, narrow for more. Mark 1 shows that it is unlocked, mark 2 that it is on.
    Handle<GameObject> speedButtonH, speedImageH1, speedImageH2;
    Handle<GameObject> speedButtonV, speedImageV1, speedImageV2;
    Handle<GameObject> tutorialPanel, tutorial1, tutorial2;

    /// Asks for an ad while it is locked, and switches the fast walk once it is not.
    void OnClick_Speed();
    void OnClick_SixButton();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    using Handler = void (GameHud::*)();

    void Tutorials();
    void ButtonInitialize();
    void InitializeSpeedButton(GameObject& unlockedMark, GameObject& fastMark);
    void CheckIfAdWatched();

    void RequestReward(std::string purpose, Handler onRewarded, Handler onClosed);
    void HandleOnAdRewardedSpeed() { RewardedSpeed = true; }
    void HandleOnRewardedAdClosedSpeed();
    void HandleOnAdRewardedSix();
    void HandleOnRewardedAdClosedSix();
    void HandleOnRewardedAdFailedToLoad() { UnSubscribeRewardCallbacks(); }
    void UnSubscribeRewardCallbacks();
    void AfterAd();
    Routine TurnMusicOn();

    void OnTurnStart(bool isRepeat);
    void GrantOwedSix();

    Handle<GameObject> speedIndicator1_, speedIndicator2_;
    /// A six that was earned too late for the roll of its turn waits for the player's next.
    bool sixOwed_ = false;
};

}  // namespace pellamora
