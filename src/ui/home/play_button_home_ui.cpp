/*
 * Tints the clip from the pointer events of the button on the same object.
 */
#include "ui/home/play_button_home_ui.h"

#include "engine/input/pointer_target.h"

namespace pellamora {

void PlayButtonHomeUI::OnCreate() {
    PointerTarget& button = *Object().Get<PointerTarget>();
    button.pointerEntered.Subscribe(*this, [this] { _playBtnSwfClip->color = _hoverColor; });
    button.pointerExited.Subscribe(*this, [this] {
        // During a press, moving off the button keeps the pressed tint until the pointer goes up.
        if (!isPressed_) _playBtnSwfClip->color = kWhite;
    });
    button.pointerDown.Subscribe(*this, [this] { SetPressed(true); });
    button.pointerUp.Subscribe(*this, [this] { SetPressed(false); });
}

void PlayButtonHomeUI::SetPressed(bool pressed) {
    isPressed_ = pressed;
    // Release gives white, even with the pointer still over the button.
    _playBtnSwfClip->color = pressed ? _pressedColor : kWhite;
}

}  // namespace pellamora
