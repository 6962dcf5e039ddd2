#pragma once

#include "core/prelude.h"
#include "engine/animation/clip_player.h"

namespace pellamora {

/// Tints the play button's clip while the pointer is over it or presses it. It sits beside the button.
class PlayButtonHomeUI final : public Component {
public:
    Handle<ClipPlayer> _playBtnSwfClip;
    Color _hoverColor;
    Color _pressedColor;

protected:
    void OnCreate() override;

private:
    void SetPressed(bool pressed);

    bool isPressed_ = false;
};

}  // namespace pellamora
