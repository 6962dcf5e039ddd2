/*
 * Keeps one pair of doors across scenes: LoadNextScene closes them, the end of that animation
 * loads the scene named in levelIndex, and the new scene calls Uncover to open them.
 */
#include "tankgame/screens/transition_manager.h"

#include "tankgame/objects.h"

namespace pellamora::Brastow {

void TransitionManager::OnCreate() {
    // A later copy, from a scene loaded again, gives way to the first.
    if (instance) return Object().Destroy();
    instance = this;
    showTransition = true;
    Object().KeepAcrossScenes();
    OnAnimationEvent(*this, "TransitionComplete", [this] { TransitionComplete(); });
}

void TransitionManager::Uncover() {
    instance->showTransition = true;
    instance->OpenTransition();
}

void TransitionManager::LoadNextScene(std::string name) {
    levelIndex = std::move(name);
    // While the doors are closing, a further request just changes the destination.
    if (shield->IsActive()) return;
    shield->SetActive(true);
    Trigger(Object(), "Transition_Close");
}

void TransitionManager::OpenTransition() {
    if (!showTransition) return;
    shield->SetActive(false);
    Trigger(Object(), "Transition_Open");
}

void TransitionManager::TransitionComplete() {
    Scenes().Load(levelIndex);
}

}  // namespace pellamora::Brastow
