// The podium at the end of a game.
#pragma once

#include "tankgame/objects.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

class VictoryController : public Component {
public:
    static inline Handle<VictoryController> Instance;

    ObjectRef winFrame;
    std::vector<ObjectRef> effectArr;   // one for each place
    std::vector<ObjectRef> vicTankArr;  // in finishing order
    int showTankCount = 0;

    void showTanksOneByOne();
    void ReplayGame();
    void ReturnHome();

private:
    void OnCreate() override;
    void OnStart() override;

    void OfferButtons();
    void ChooseFrame(int podiumSize);
    void StandOnPodium(const std::vector<Team>& finishers);
    void RevealNext();
};

// On pieces of the panel whose animation plays once.
class VictoryAnimStop : public Component {
public:
    void StopAnimation() { StopAnimator(Object()); }
    void StopAnimationTransition();

private:
    void OnCreate() override;
};

}  // namespace pellamora::Brastow
