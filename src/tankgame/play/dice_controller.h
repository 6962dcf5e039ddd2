#pragma once

#include "tankgame/objects.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

// The one dice, which stands in the bay of the team in turn.
class DiceController : public Component {
public:
    static inline Handle<DiceController> Instance;
    static inline int diceNo = 0;
    static inline int maximumSixCounter = 0;
    static inline bool playerAtHome = false;

    // What the dice shows once a roll has ended; 0 while no roll is pending.
    int DiceValue = 0;
    bool IsRolling() const { return rolling_; }

    static void InitAllVariables();
    static void RollDice(bool isAi);
    // Tumbles to `value`, wherever that was decided, and then hands it to the turn rules.
    static void PlayRoll(int value);
    // Whether the value would bring a tank of the team in turn onto a blockade.
    static bool ChangeDiceNumber(int value);
    static void ResetDice();
    static void SetEnabled(bool state);
    static void SwapDice(Team team);
    static void TakePlaceOf(Team team);

    void OnClick();
    // The roll's animation has ended.
    void SetDice();
    void OnHomeBtnClick();

private:
    void OnCreate() override;

    bool rolling_ = false;
};

// The arrow beside a team's dice bay, shown while the dice waits there for a tap.
class RollHint : public Component {
public:
    explicit RollHint(Team team) : team_(team) {}

private:
    void OnLateUpdate() override;

    Team team_;
};

}  // namespace pellamora::Brastow
