// The gear of the tank home, and the two switches that drop out of it.
#pragma once

#include "engine/render/sprite.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {

class SettingsController : public Component {
public:
    bool buttonClosed = true;
    Sprite musicOn, musicOff, sfxOn, sfxOff;

    void SettingsClicked();
    void MusicPressed();
    void SfxPressed();
    void ResetButton();

    void AddListeners() { SetListening(true); }
    void RemoveListeners() { SetListening(false); }
    void TweenMove(GameObject& gameObj, Vec2 start, Vec2 end, float time);

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowStoredValues();
    void MoveSwitch(GameObject& button, float heightsDown);
    void SetListening(bool listening);

    ObjectRef settingsButton_, musicButton_, sfxButton_, settingsBg_;
    Vec2 restPosition_;
    bool listening_ = true;
};

// On the tray behind the switches: settles it once it has opened or closed.
class SettingsBgController : public Component {
public:
    void SetInitialBg() { Trigger(Object(), "Initial"); }
    void SetFinalBg() { Trigger(Object(), "Final"); }

private:
    void OnCreate() override;
};

}  // namespace pellamora::Brastow
