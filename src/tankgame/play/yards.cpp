/*
 * Runs the garages that release waiting tanks and the homes that open on an arrival. A garage
 * keeps no count of its own: its lamps and the tank it shows both come from the team's yard list
 * in GameVariables. BringOutNextTank only starts the animation, whose events then call back for
 * the sounds, the tank and the stop.
 */
#include "tankgame/play/yards.h"

#include "tankgame/play/game_variables.h"
#include "tankgame/sound/sfx_controller.h"

namespace pellamora::Brastow {

TankSpawnAnimation& TankSpawnAnimation::Of(Team team) {
    return *GameVariables::Instance->GarageOf(team)->Get<TankSpawnAnimation>();
}

void TankSpawnAnimation::OnCreate() {
    // Each sound is a copy that the callback captures by value, since the event fires long after
    // this loop has ended.
    for (const std::string sound : {"TankHomeOpen", "TankHomeClose"}) {
        OnAnimationEvent(*this, "playTankHomeSound:" + sound, [this, sound] { playTankHomeSound(sound); });
    }
    OnAnimationEvent(*this, "StopAnimation", [this] { StopAnimation(); });
    OnAnimationEvent(*this, "playTankAnimation", [this] { playTankAnimation(); });
}

void TankSpawnAnimation::OnLateUpdate() {
    const std::size_t waiting = GameVariables::Instance->YardOf(team_).size();
    // With three tanks waiting and four lamps, lamps 0 to 2 are lit and lamp 3 is dark.
    for (std::size_t i = 0; i < lamps.size(); ++i) lamps[i]->SetActive(i < waiting);
}

void TankSpawnAnimation::BringOutNextTank() {
    Object().SetActive(true);
    Trigger(Object(), "Spawn");
}

void TankSpawnAnimation::Finish() {
    Trigger(Object(), "Closed");
    // Shows the tank directly, without waiting for the event of the animation that would do it.
    StopAnimation();
}

void TankSpawnAnimation::playTankHomeSound(std::string_view name) {
    SFXController::PlaySound(name);
}

void TankSpawnAnimation::StopAnimation() {
    const Players& yard = GameVariables::Instance->YardOf(team_);
    // The front of the list is the next tank out. It stays in the list until it drives off, and an
    // empty yard is left alone.
    if (!yard.empty()) yard.front()->Object().SetActive(true);
}

void TankSpawnAnimation::playTankAnimation() {
    StopAnimator(Object());
}

void TankHomeReach::OnStart() {
    for (Team team : kAllTeams) Trigger(*HomeOf(team), "Idle");
}

void TankHomeReach::HomeAnimation(std::string_view teamName, int count) {
    // A name that fits no team is ignored. Otherwise the count picks the trigger, so a second tank
    // sets off "2Open".
    if (const auto team = TeamNamed(teamName))
        Trigger(*instance->HomeOf(*team), std::to_string(count) + "Open");
}

void TankHomeStop::OnCreate() {
    OnAnimationEvent(*this, "stopHomeAnimation", [this] { stopHomeAnimation(); });
}

}  // namespace pellamora::Brastow
