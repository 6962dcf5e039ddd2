/*
 * Runs the shared buttons of a local match and turns watched ads into rewards. A click goes
 * through RequestReward, which subscribes to the ad's events; the reward handler only sets a flag,
 * the close handler acts on it, and AfterAd drops the subscriptions. A six passes through two
 * flags: sixOwed_ while no human's dice is waiting for a roll, then RewardedSix for the roll
 * itself. OnTurnStart clears the used six and hands out an owed one.
 */
#include "ui/match/game_hud.h"

#include "board/dice/dice.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/piece/player_movement.h"
#include "board/players/player_service.h"
#include "board/turn/game_service.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/unlocks/reward_ad_check.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit/place.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

using PersistentDataType::FASTBUTTON_AD;
using PersistentDataType::PLAYERSPEED;

// Stores how far the tutorial has come: 1 after the first page, 2 when there is nothing more to
// show.
constexpr std::string_view kTutorialProgress = "FirstPlay_TutorialSceneLoad";
constexpr float kFastSpeedChange = -0.1f;

bool IsSpeedUnlocked() {
    return Locator::PlayerPrefs->GetData(FASTBUTTON_AD, 0) == 1;
}

/// Null while the computer is on turn.
Dice* DiceOfHumanOnTurn() {
    // Null also when nobody is on turn or the player has no hud, so callers test the result.
    const Player* player = Locator::PlayerService->GetPlayer();
    return player && !player->PlayerData.UseAi && player->PlayerHud ? player->PlayerHud->Dice.Get() : nullptr;
}

}  // namespace

void GameHud::OnStart() {
    // Both are static and would otherwise carry over from the last match.
    RewardedSpeed = RewardedSix = false;
    // Must come before ButtonInitialize, which may copy this position to the narrow speed button.
    sixButton->Object().transform.position.y += kit::kBannerHeight;
    // An unlock lasts one match.
    if (IsSpeedUnlocked()) Locator::PlayerPrefs->SaveData(FASTBUTTON_AD, 0);
    Tutorials();
    ButtonInitialize();
    if (Locator::GameService) Locator::GameService->OnTurnComplete.Subscribe(*this, &GameHud::OnTurnStart);
}

void GameHud::OnDisable() {
    if (Locator::GameService) Locator::GameService->OnTurnComplete.Unsubscribe(*this);
    UnSubscribeRewardCallbacks();
}

void GameHud::Tutorials() {
    const int pagesSeen = Prefs().GetInt(kTutorialProgress);
    if (pagesSeen >= 2) return;
    // On a tutorial board the first match shows page 1 and stores 1, and the next shows page 2 and
    // stores 2. A first match on another board goes straight to page 2, and page 1 is then never
    // shown.
    const bool first = pagesSeen <= 0 && IsTutorialBoard();
    (first ? tutorial1 : tutorial2)->SetActive(true);
    tutorialPanel->SetActive(true);
    Prefs().SetInt(kTutorialProgress, first ? 1 : 2);
}

void GameHud::ButtonInitialize() {
    const GameSettings& settings = *Locator::GameSettings;
    sixButton->Object().SetActive(settings.GameMode == GameMode::VS_COMPUTER);
    // The narrow speed button stands on the six button, or takes its place.
    if (!sixButton->Object().IsActive())
        speedButtonV->transform.position = sixButton->Object().transform.position;
    const bool wide = settings.MaxPlayerCount == 2;
    speedButtonH->SetActive(wide);
    speedButtonV->SetActive(!wide);
    InitializeSpeedButton(wide ? *speedImageH1 : *speedImageV1, wide ? *speedImageH2 : *speedImageV2);
    // Needs the marks that InitializeSpeedButton has just chosen.
    CheckIfAdWatched();
}

void GameHud::InitializeSpeedButton(GameObject& unlockedMark, GameObject& fastMark) {
    speedIndicator1_ = unlockedMark;
    speedIndicator2_ = fastMark;
}

void GameHud::CheckIfAdWatched() {
    speedIndicator1_->SetActive(IsSpeedUnlocked());
}

void GameHud::OnClick_Speed() {
    if (!IsSpeedUnlocked()) {
        return RequestReward("Increase Game Speed", &GameHud::HandleOnAdRewardedSpeed,
                             &GameHud::HandleOnRewardedAdClosedSpeed);
    }
    // The mark itself holds the state: the walk is fast while it is visible.
    const bool fast = !speedIndicator2_->IsActiveInHierarchy();
    speedIndicator2_->SetActive(fast);
    PlayerMovement::speedChange = Locator::PlayerPrefs->SaveData(PLAYERSPEED, fast ? kFastSpeedChange : 0.0f);
}

void GameHud::HandleOnRewardedAdClosedSpeed() {
    // An ad that closes without its reward leaves the flag false and unlocks nothing. Taking the
    // flag back keeps a later ad from counting twice.
    if (std::exchange(RewardedSpeed, false)) Locator::PlayerPrefs->SaveData(FASTBUTTON_AD, 1);
    CheckIfAdWatched();
    AfterAd();
}

void GameHud::OnClick_SixButton() {
    if (!DiceOfHumanOnTurn()) return;
    // Stays off until a turn start switches it on again, even if the ad fails to load.
    sixButton->interactable = false;
    RequestReward("Roll a Six", &GameHud::HandleOnAdRewardedSix, &GameHud::HandleOnRewardedAdClosedSix);
}

void GameHud::HandleOnAdRewardedSix() {
    sixOwed_ = true;
    GrantOwedSix();
}

void GameHud::GrantOwedSix() {
    const Dice* dice = DiceOfHumanOnTurn();
    const bool awaitsRoll = dice && dice->diceButton->interactable;
    // The exchange runs only if a roll is awaited; otherwise the six stays owed.
    if (awaitsRoll && std::exchange(sixOwed_, false)) RewardedSix = true;
}

void GameHud::HandleOnRewardedAdClosedSix() {
    // If the turn passed during the ad, RewardedSix is still false and nothing is rolled here;
    // OnTurnStart hands over the six later.
    if (Dice* dice = DiceOfHumanOnTurn(); dice && RewardedSix) dice->SixButton();
    AfterAd();
}

// The next turn has begun by now, so the current piece is the new one.
void GameHud::OnTurnStart(bool /*isRepeat*/) {
    // Must run before GrantOwedSix, or the exchange would wipe out the six just granted. After a
    // turn with a rewarded six the button is left as it was, and it also stays off while a six is
    // owed.
    if (!std::exchange(RewardedSix, false)) sixButton->interactable = DiceOfHumanOnTurn() && !sixOwed_;
    GrantOwedSix();
}

void GameHud::RequestReward(std::string purpose, Handler onRewarded, Handler onClosed) {
    // With no ad at hand only the failure event is subscribed, and the show call is still made.
    if (const auto& ad = AdMobAdLoader::rewardBasedVideo) {
        ad->OnUserEarnedReward.Subscribe(*this, onRewarded);
        ad->OnAdClosed.Subscribe(*this, onClosed);
    }
    AdMobAdLoader::OnRewardAdFailedToLoad.Subscribe(*this, &GameHud::HandleOnRewardedAdFailedToLoad);
    RewardAdCheck::themeName = std::move(purpose);
    AdMobAdLoader::ShowRewardBasedVideoAd();
}

void GameHud::UnSubscribeRewardCallbacks() {
    AdMobAdLoader::OnRewardAdFailedToLoad.Unsubscribe(*this);
    if (const auto& ad = AdMobAdLoader::rewardBasedVideo) {
        ad->OnUserEarnedReward.Unsubscribe(*this);
        ad->OnAdClosed.Unsubscribe(*this);
    }
}

void GameHud::AfterAd() {
    UnSubscribeRewardCallbacks();
    if (Prefs().GetInt("isMusicOn") == 1) StartRoutine(TurnMusicOn());
}

Routine GameHud::TurnMusicOn() {
    co_await NextFrame();
    AudioManager::instance->MusicOnOff("turnon");
}

}  // namespace pellamora
