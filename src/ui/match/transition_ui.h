#pragma once

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "ui/framework/screen.h"

namespace pellamora {

/// Covers the board while a match is put together, and uncovers it with a clip.
class TransitionUi final : public CustomScreen {
public:
    /// From the loaded signal until the gameplay state hears that the screen has closed.
    static inline bool snakeTransitionstarted = false;

    /// The cover, and the clip that takes it away. Either may be missing.
    Handle<Image> image;
    Handle<ClipPlayer> ctrl;

    TransitionUi() : CustomScreen(ScreenType::Transition) {}

    void OpenScreen() override;
    /// The screen closes 4 s later.
    void OnGameComponentsLoaded();

private:
    Routine PlaySnakeTransition();

    bool playing_ = false;
};

}  // namespace pellamora
