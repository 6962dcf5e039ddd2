#pragma once

#include <map>

#include "core/prelude.h"
#include "device/ads/ad_source.h"
#include "device/share/share_sheet.h"
#include "engine/ui/button.h"

namespace pellamora {

/// On the board selection screen: holds nine variants back until an ad was watched for each, and the mega
/// board until the app was shared.
class RewardAdCheck final : public Component {
public:
    /// What the next rewarded ad is watched for, for its analytics events.
    static inline std::string themeName;
    /// The ad now showing has granted its reward.
    static inline bool rewarded = false;

    /// The lock that lies over each board, by the name of the board's scene. Those of boards that are free,
    /// as the jungle's are, get hidden.
    std::map<std::string, Handle<Button>, std::less<>> lockButtons;

    /// True when the board is held back; its unlock has then been started.
    bool CheckRewardAdUnlocked(std::string_view mapName);

    void UpdateVariables(Handle<Button> obj, std::string_view str);
    void ShareToUnlock();
    void ShareResultCallback(device::ShareResult result, const std::string& shareTarget);
    void HandleOnAdRewarded() { rewarded = true; }
    void HandleOnRewardedAdClosed();
    Routine TurnMusicOn();

protected:
    void OnCreate() override;
    void OnStart() override { AttachToAd(); }
    void OnDisable() override { DetachFromAd(); }

private:
    void ClearFirebasePref();
    void EnableButtons();
    void HideLock();
    void AttachToAd();
    void DetachFromAd();

    /// The lock and the stored key of the unlock under way.
    Handle<Button> buttonObj_;
    std::string prefString_;
    Handle<device::RewardedAd> ad_;
};

}  // namespace pellamora
