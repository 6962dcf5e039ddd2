// What lies over the board during a game: the exit panel, and the music, effects and speed buttons.
#pragma once

#include "engine/ui/image.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {

// Handles the back key and the exit panel, and owns the time scale for as long as its scene lasts.
class ExitController : public Component {
public:
    ObjectRef exitPanel;
    ObjectRef nativeAd_Panel;
    ObjectRef snlAd;  // our own picture, for when there is no ad

    void showExitPanel();
    void onYesClick();
    void onNoClick();
    void GotoMainGame();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnBackKey();
    void SetPanelShown(bool shown);
    void FillAdSlot();
    void SetTimeScale();
};

// Each button shows its stored value.
class GameButtons : public Component {
public:
    Handle<Image> MusicSprite, SfxSprite, forwardSprite;
    Sprite MusicOn, MusicOff, SfxOn, SfxOff, oneX, twoX;

    void MusicClicked();
    void SfxClicked();
    void forwardClicked();

private:
    void OnStart() override { ShowStoredValues(); }
    void ShowStoredValues();
};

}  // namespace pellamora::Brastow
