#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "board/dice/dice_rolls.h"
#include "core/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace pellamora {

class Player;
class PlayerHud;
struct PlayerData;

/// The dice on a player's panel: its button, its rolls and their animation.
class Dice final : public Component {
public:
    /// A dice was tapped in a room.
    static inline Event<> OnDiceButtonClicked;

    // Set by BuildDice.
    Handle<Button> diceButton;
    Handle<Animator> diceAnimator;
    /// The animator's trigger for each face.
    std::map<int, std::string> diceSprites;
    Handle<Image> Dicebg;
    /// The tray, which the panel tints with the avatar's colour.
    Handle<Image> DiceFgColor;

    // Set by the panel's builder. Only the first is needed.
    Handle<PlayerHud> playerHud;
    Handle<Image> Timerbar;
    Handle<Text> playername;
    Handle<Animator> PlayerTurnAnim;

    std::unique_ptr<IDiceRoll> SimpleRandom;
    std::unique_ptr<IDiceRoll> PredecidedInitial;
    std::unique_ptr<IDiceRoll> PredecidedFinal;
    std::unique_ptr<IDiceRoll> AiPredecidedFinal;
    std::unique_ptr<IDiceRoll> PredecidedSix;
    std::unique_ptr<IDiceRoll> PredecidedTutPlayer;

    /// Of the latest Roll.
    int DiceRollOutput = 0;

    /// The table for a human on that cell.
    IDiceRoll& StageStrategy(int blockNumber) const;
    /// Whether a piece has waited at the gate for so long that this roll is a six. Counts the roll.
    static bool TakeGateSix(PlayerData& piece);
    /// Rolls for the current player and ends with the animation. An `overrideValue` above 0 is taken as it
    /// is.
    Routine Roll(IDiceRoll& diceRoll, int overrideValue);
    /// The two halves of a roll, for a room: one client draws the value and all of them show it.
    int GetDiceRollOutput(IDiceRoll& diceRoll);
    Routine AnimateDice(int move);
    /// The value whose animation is playing.
    std::optional<int> ShownRoll() const { return shownRoll_; }

    void OnClick_DiceButton();
    void SixButton() { OnClick_DiceButton(); }
    bool IsDiceButtonClicked() const { return isDiceButtonClicked_; }
    /// Counts as tapped, and takes no more taps until it is brightened.
    void DisableDice();
    void ResetDice() { isDiceButtonClicked_ = false; }
    void EnableDiceAlpha();
    void DisableDiceAlpha();
    /// In a room the dice in turn is bright on every screen, and takes a tap on its player's alone.
    void ShowRoomTurn(bool inTurn, bool takesTap);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// The distance to the goal, once the player has tried often enough from close by. Counts the tries.
    std::optional<int> TakeWinningRoll(const Player& player);
    Routine AnimateDiceCO(int diceRollOutput);
    void SetAlpha(float alpha);

    std::optional<int> shownRoll_;
    int wincount_ = 0;
    bool isDiceButtonClicked_ = false;
};

}  // namespace pellamora
