/*
 * Handles one HUD's dice: the button, the choice of a number and the animation that shows it. Roll
 * chooses and animates in one go, while GetDiceRollOutput only returns a number and leaves
 * AnimateDice to the caller. Both let the help near the goal replace the strategy's roll. That
 * help counts its calls, so asking for a number changes later ones.
 */
#include "board/dice/dice.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "board/turn/turn_rules.h"
#include "core/locator.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "ui/audio/audio_manager.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void Dice::OnCreate() {
    DiceNumbers& tables = DiceNumbers::Tables();
    SimpleRandom = std::make_unique<DiceSimpleRandom>(1, kSix);
    PredecidedInitial = std::make_unique<DicePredecidedRandom>(tables.InitialStageArr);
    PredecidedFinal = std::make_unique<DicePredecidedRandom>(tables.FinalStageArr);
    AiPredecidedFinal = std::make_unique<DicePredecidedRandom>(tables.AiFinalStageArr);
    PredecidedSix = std::make_unique<DicePredecidedRandom>(tables.SixArr);
    PredecidedTutPlayer = std::make_unique<DicePredecidedFixed>(tables.TutorialPlayerArr);
    if (diceButton) diceButton->OnClick(*this, &Dice::OnClick_DiceButton);
}

void Dice::OnStart() {
    DisableDiceAlpha();
    // The HUD must have its piece by now for the button's id to carry the player's id.
    if (diceButton && playerHud->Player) {
        diceButton->id = fmt::format("Dice:{}", playerHud->Player->PlayerData.PlayerId);
    }
}

void Dice::OnClick_DiceButton() {
    if (IsInRoom()) {
        // Before the event, so that a second tap cannot raise it again until something makes the
        // button interactable.
        DisableDice();
        OnDiceButtonClicked.Raise();
        return;
    }
    const Player* current = Locator::PlayerService->GetPlayer();
    // Only the HUD of the piece whose turn it is responds.
    if (current && current == playerHud->Player.Get() && current->IsTurnComplete()) DisableDice();
}

void Dice::DisableDice() {
    isDiceButtonClicked_ = true;
    if (diceButton) diceButton->interactable = false;
}

IDiceRoll& Dice::StageStrategy(int blockNumber) const {
    // The final stage includes its first block: with FinalStageBlockId 80, block 79 takes
    // PredecidedInitial and block 80 PredecidedFinal.
    return blockNumber < MatchMap().MapData.FinalStageBlockId ? *PredecidedInitial : *PredecidedFinal;
}

Routine Dice::Roll(IDiceRoll& diceRoll, int overrideValue) {
    if (!diceButton || !diceAnimator) co_return;
    // A winning roll beats everything else. Failing that, a debug value above 0 replaces the
    // override, and an override above 0 spares the strategy its roll.
    if (const auto winning = TakeWinningRoll(CurrentPlayer())) {
        DiceRollOutput = *winning;
    } else {
        DiceRollOutput = overrideValue > 0 ? overrideValue : diceRoll.Roll();
        if (Locator::DebugSettings->DiceValue > 0) DiceRollOutput = Locator::DebugSettings->DiceValue;
    }
    co_await AnimateDice(DiceRollOutput);
}

int Dice::GetDiceRollOutput(IDiceRoll& diceRoll) {
    Player& player = CurrentPlayer();
    // Asked first, so that a six given here leaves the count of the winning help untouched.
    if (TakeGateSix(player.PlayerData)) return kSix;
    const auto winning = TakeWinningRoll(player);
    return winning ? *winning : diceRoll.Roll();
}

bool Dice::TakeGateSix(PlayerData& piece) {
    if (piece.CurrentBlockNumber != 0 || IsTutorialBoard()) return false;
    // If kRollsBeforeHelp were 3, the first three calls on block 0 would return false and the
    // fourth true. The count is not reset here, so the answer stays true while the piece is on
    // block 0.
    if (piece.InitialRollCount >= kRollsBeforeHelp) return true;
    ++piece.InitialRollCount;
    return false;
}

std::optional<int> Dice::TakeWinningRoll(const Player& player) {
    const int distance = MatchMap().MapData.WinningBlockNumber - player.PlayerData.CurrentBlockNumber;
    // Far from the goal the count does not move, because the left side decides alone. If
    // kRollsBeforeHelp were 2, the third call near the goal would return the distance and start
    // the count again.
    if (distance > kNearGoal || ++wincount_ <= kRollsBeforeHelp) return std::nullopt;
    wincount_ = 0;
    return distance;
}

Routine Dice::AnimateDice(int move) {
    if (diceButton && diceAnimator) co_await StartRoutine(AnimateDiceCO(move));
}

Routine Dice::AnimateDiceCO(int diceRollOutput) {
    // Holds the number through both waits and is cleared once the face has been shown.
    shownRoll_ = diceRollOutput;
    AudioManager::instance->Play(SoundType::OtherSounds, AudioManager::diceSound);
    diceAnimator->SetTrigger("Roll");
    co_await WaitSeconds(diceAnimator->StateLength());

    // A number with no entry in diceSprites sets no face trigger, but the wait after it still
    // runs.
    if (const auto face = diceSprites.find(diceRollOutput); face != diceSprites.end()) {
        diceAnimator->SetTrigger(face->second);
    }
    co_await WaitSeconds(diceAnimator->StateLength());
    shownRoll_.reset();
    if (Locator::GameSettings->GameMode != GameMode::PLAY_WITH_FRIENDS) DisableDiceAlpha();
}

void Dice::EnableDiceAlpha() {
    if (diceButton) diceButton->interactable = true;
    SetAlpha(1);
}

void Dice::DisableDiceAlpha() {
    SetAlpha(kDimmedAlpha);
}

void Dice::ShowRoomTurn(bool inTurn, bool takesTap) {
    // Brightness and taps are set apart, so the dice can be lit for a turn without taking a tap.
    SetAlpha(inTurn ? 1 : kDimmedAlpha);
    if (diceButton) diceButton->interactable = takesTap;
}

void Dice::SetAlpha(float alpha) {
    const std::initializer_list<Renderer*> parts{Dicebg.Get(), Timerbar.Get(), DiceFgColor.Get(),
                                                 diceAnimator.Get(), playername.Get()};
    for (Renderer* part : parts) {
        // A HUD may lack some of these parts, and those are skipped.
        if (part) part->color.a = alpha;
    }
}

}  // namespace pellamora
