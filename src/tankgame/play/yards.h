// Where a tank's race begins and ends: the garages and the finish homes.
#pragma once

#include "tankgame/objects.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

// On each colour's garage, which brings the next waiting tank out into the yard.
class TankSpawnAnimation : public Component {
public:
    explicit TankSpawnAnimation(Team team) : team_(team) {}
    static TankSpawnAnimation& Of(Team team);

    // One lamp on the roof for each tank in the yard.
    std::vector<ObjectRef> lamps;

    void BringOutNextTank();
    // Cuts the animation short, with the tank out.
    void Finish();

    // Events of the animation.
    void playTankHomeSound(std::string_view name);
    void StopAnimation();
    void playTankAnimation();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Team team_;
};

// The four finish homes, which open for each tank that arrives.
class TankHomeReach : public Component {
public:
    static inline Handle<TankHomeReach> instance;

    ObjectRef BlueHome, RedHome, YellowHome, GreenHome;

    ObjectRef& HomeOf(Team team) { return Pick(team, RedHome, BlueHome, YellowHome, GreenHome); }

    // `count` is the number of that team's tanks now at the finish.
    static void HomeAnimation(std::string_view teamName, int count);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

// On each finish home: holds the last frame of its opening.
class TankHomeStop : public Component {
public:
    void stopHomeAnimation() { StopAnimator(Object()); }

private:
    void OnCreate() override;
};

}  // namespace pellamora::Brastow
