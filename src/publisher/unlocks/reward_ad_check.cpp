/*
 * Decides whether a board is locked, and runs the ad or the share that unlocks it.
 * CheckRewardAdUnlocked notes the lock's button and stored key, then starts one of the two; the
 * outcome arrives later through callbacks that work on those notes. An earned reward merely sets
 * `rewarded`, and the unlock is stored when the ad closes. The mega board's state is the text
 * "Yes" in Prefs(), while the other boards have a number in Locator::PlayerPrefs.
 */
#include "publisher/unlocks/reward_ad_check.h"

#include <algorithm>

#include "core/app_settings.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "device/device.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

constexpr std::string_view kMegaBoard = "MegaTheme";
constexpr std::string_view kSharedKey = "GameShared";
constexpr std::string_view kResetKey = "Firebase_Pref_Cleared";

struct Lock {
    std::string_view board;
    std::string_view key;
    std::string_view themeName;
};

// A board that is not in this table counts as free. The names must equal those passed to
// CheckRewardAdUnlocked and the keys of lockButtons. Keep the size in step with the rows: a larger
// one would add entries with empty names and keys.
constexpr std::array<Lock, 10> kLocks{{
    {kMegaBoard, kSharedKey, "Mega Level"},
    {"SnowTheme_Snakes", PersistentDataType::SNOWBONUS1_AD, "Snow Many Snakes"},
    {"SnowTheme_Ladders", PersistentDataType::SNOWBONUS2_AD, "Snow Only Ladders"},
    {"SnowTheme_RandomSnakes", PersistentDataType::SNOWBONUS3_AD, "Snow Random Snakes"},
    {"EgyptTheme_Snakes", PersistentDataType::EGYPTBONUS1_AD, "Egypt Many Snakes"},
    {"EgyptTheme_Ladders", PersistentDataType::EGYPTBONUS2_AD, "Egypt Only Ladders"},
    {"EgyptTheme_RandomSnakes", PersistentDataType::EGYPTBONUS3_AD, "Egypt Random Snakes"},
    {"ValleyTheme_Snakes", PersistentDataType::VALLEYBONUS1_AD, "Valley Many Snakes"},
    {"ValleyTheme_Ladders", PersistentDataType::VALLEYBONUS2_AD, "Valley Only Ladders"},
    {"ValleyTheme_RandomSnakes", PersistentDataType::VALLEYBONUS3_AD, "Valley Random Snakes"},
}};

/// Null for a board that is free, or was unlocked.
const Lock* LockOn(std::string_view board) {
    const auto* const lock = std::ranges::find(kLocks, board, &Lock::board);
    if (lock == kLocks.end()) return nullptr;
    // A key that was never stored reads as 0 here, so the board starts out locked.
    const bool unlocked = board == kMegaBoard ? Prefs().GetString(kSharedKey) == "Yes"
                                              : Locator::PlayerPrefs->GetData(lock->key, 0) != 0;
    // Points into the constant table, so the result stays valid for the whole run.
    return unlocked ? nullptr : &*lock;
}

std::string ShareText() {
    const DataNode links = AppSettings()["links"];
    return fmt::format(
        "Dive into the World of Snakes and Ladders.\n"
        "Unlimited theme like Jungle, Snow, Valley, Egypt and many more.\n"
        "Get it Now for free!\n"
        "Android:\n{} \nApple App Store:\n{}",
        links["android_store"].Text(), links["ios_store"].Text());
}

}  // namespace

// The reset comes first, so that the buttons show the state after it.
void RewardAdCheck::OnCreate() {
    ClearFirebasePref();
    EnableButtons();
}

// Takes effect once for a given store. The marker is written last, so a reset that was cut short
// is done again at the next creation.
void RewardAdCheck::ClearFirebasePref() {
    IPersistentData& stored = *Locator::PlayerPrefs;
    if (stored.GetData(kResetKey, 0) != 0) return;
    for (const Lock& lock : kLocks) stored.SaveData(lock.key, 0);
    stored.SaveData(kResetKey, 1);
}

void RewardAdCheck::EnableButtons() {
    for (const auto& [board, button] : lockButtons) button->Object().SetActive(LockOn(board) != nullptr);
}

bool RewardAdCheck::CheckRewardAdUnlocked(std::string_view mapName) {
    // Cleared before anything else, so that a reward from an earlier ad cannot unlock this board
    // when the next ad closes.
    rewarded = false;
    const Lock* lock = LockOn(mapName);
    if (!lock) return false;

    const bool byShare = mapName == kMegaBoard;
    // A board without a button gets a null handle; its unlock is still stored, and HideLock then
    // does nothing.
    UpdateVariables(lockButtons.contains(mapName) ? lockButtons.find(mapName)->second : nullptr,
                    byShare ? PersistentDataType::MEGALEVEL_AD : lock->key);
    themeName = lock->themeName;
    if (byShare) {
        ShareToUnlock();
    } else {
        // Subscribes before the ad is shown, so that its events are not missed. OnStart did so
        // too, but the loader may hold another ad object by now.
        AttachToAd();
        AdMobAdLoader::ShowRewardBasedVideoAd();
    }
    return true;
}

void RewardAdCheck::UpdateVariables(Handle<Button> obj, std::string_view str) {
    Log("variables set ");
    buttonObj_ = std::move(obj);
    prefString_ = str;
}

void RewardAdCheck::HideLock() {
    if (buttonObj_) buttonObj_->Object().SetActive(false);
}

// Lets go of the previous ad first. Without that, a second call for the same ad could subscribe
// twice and run the handlers twice for one event.
void RewardAdCheck::AttachToAd() {
    DetachFromAd();
    ad_ = AdMobAdLoader::rewardBasedVideo.get();
    if (!ad_) return;
    ad_->OnUserEarnedReward.Subscribe(*this, &RewardAdCheck::HandleOnAdRewarded);
    ad_->OnAdClosed.Subscribe(*this, &RewardAdCheck::HandleOnRewardedAdClosed);
}

void RewardAdCheck::DetachFromAd() {
    if (!ad_) return;
    ad_->OnUserEarnedReward.Unsubscribe(*this);
    ad_->OnAdClosed.Unsubscribe(*this);
}

// An ad closed before its reward leaves `rewarded` false, and the board stays locked. The music is
// seen to in either case, provided that its setting is 1.
void RewardAdCheck::HandleOnRewardedAdClosed() {
    if (rewarded) {
        Locator::PlayerPrefs->SaveData(prefString_, 1);
        HideLock();
    }
    if (Prefs().GetInt("isMusicOn") == 1) StartRoutine(TurnMusicOn());
}

Routine RewardAdCheck::TurnMusicOn() {
    co_await NextFrame();
    AudioManager::instance->MusicOnOff("turnon");
}

void RewardAdCheck::ShareToUnlock() {
    InitFlurry::LogFlurry("Share to unlock", "Started", "Others");
    device::ShareSheet().Share({.subject = "Download Pellamora",
                                .text = ShareText(),
                                .callback = [self = Handle<RewardAdCheck>(this)](device::ShareResult result,
                                                                                 const std::string& target) {
                                    // The sheet can outlast this screen, so the callback holds a
                                    // handle, not a bare pointer, and drops the result once the
                                    // component is gone.
                                    if (self) self->ShareResultCallback(result, target);
                                }});
}

// Without a chosen target nothing is stored and the lock stays. The text must be exactly "Yes", as
// LockOn compares it with that.
void RewardAdCheck::ShareResultCallback(device::ShareResult result, const std::string& shareTarget) {
    Log("Share result: {}, selected app: {}", NameOf(result), shareTarget);
    if (!ChoseTarget(result, shareTarget)) return;
    InitFlurry::LogFlurry("Share to unlock", "Shared", shareTarget);
    Prefs().SetString(kSharedKey, "Yes");
    HideLock();
}

}  // namespace pellamora
