#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

// The tank game's two scenes and its templates.
void RegisterTankViews();

void BuildHomeScene(Scene& scene);
void BuildGameplayScene(Scene& scene);

// The sound object and the transition, unless an earlier tank scene left them behind.
void AddLastingObjects(Scene& scene);
inline constexpr char kSoundObjectName[] = "MusicGameObject";
inline constexpr char kTransitionObjectName[] = "TransitionManager";

}  // namespace pellamora::Brastow
