/*
 * Registers the builders of the tank game's scenes and makes the two objects, sound and
 * transition, that outlast a scene.
 */
#include "tankgame/views/scenes.h"

#include "engine/animation/animator.h"
#include "tankgame/objects.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "tankgame/views/board_view.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

void BuildSoundObject(GameObject& object) {
    object.Add<AudioSource>(AudioClip("tanks/home music")).loop = true;
    object.Add<AudioSource>();
    object.Add<AudioSource>(AudioClip("tanks/game music")).loop = true;
    object.Add<UISoundController>();
}

// Popup order 100 is above the lobby windows, which have 2 and 3. The shield fills the canvas and
// takes pointer input, so it starts switched off.
void BuildTransition(GameObject& canvas) {
    canvas.Add<Canvas>(Sorting{layer::Popup, 100});
    canvas.Add<Animator>("tanks/transition").realTime = true;
    GameObject& shield = kit::Box(canvas, "Shield", kit::Fill());
    shield.Add<PointerTarget>();
    shield.SetActive(false);
    canvas.Add<TransitionManager>().shield = shield;
}

}  // namespace

void AddLastingObjects(Scene& scene) {
    // Each object is tested on its own, so a scene adds just the one that is missing.
    if (!UISoundController::instance) scene.AddObject(kSoundObjectName, BuildSoundObject);
    if (!TransitionManager::instance) scene.AddObject(kTransitionObjectName, BuildTransition);
}

void RegisterTankViews() {
    Scenes().Register(kHomeScene, BuildHomeScene);
    Scenes().Register(kGameplayScene, BuildGameplayScene);
    RegisterBoardTemplates();
}

}  // namespace pellamora::Brastow
