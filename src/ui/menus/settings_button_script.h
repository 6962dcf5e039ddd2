#pragma once

#include "core/prelude.h"
#include "engine/animation/easing.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pellamora {

/// The main menu's fold-out that turns music and effects on and off, and applies the stored choices.
class SettingsButtonScript final : public Component {
public:
    /// Holds the music and sound buttons. It is active while they are out.
    Handle<GameObject> panelSettings;
    /// The first two show their sprite on their child "Icon".
    Handle<Button> btnMusic, btnSound, btnSettings;
    Sprite musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite;

    /// "music" or "sound".
    void OnClick_Buttons(std::string_view str);
    void SettingsButtonClickHandler();
    /// "Music" and "Sound" toggle a setting; "InitialStateM" and "InitialStateS" apply it as it is stored.
    static void MSButtonHandler(std::string_view strB, Button& button, const Sprite& onSprite,
                                const Sprite& offSprite);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void FoldOut();
    void FoldIn(Ease ease);

    float startPosYButtonMusicUnFolded_ = 0;
    float startPosYButtonSoundUnFolded_ = 0;
    float buttonsFoldedPosY_ = 0;
};

}  // namespace pellamora
