// The tank game's home: logo, play button, and the consent and quit panels.
#pragma once

#include "engine/ui/button.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {

class HomeScreen : public Component {
public:
    static inline Handle<HomeScreen> Instance;
    static inline bool isSelectionLoaded = false;  // the mode panel is open

    ObjectRef modePanel;
    ObjectRef modeShade;  // dims the home behind the mode panel
    ObjectRef consentPanel, exitPanel;
    ObjectRef logo, logoBtn;
    Handle<Button> PlayButton;
    // The lasting objects that must not follow the player back into the app.
    std::vector<std::string> destroyableObjectsName;

    void PlayClicked();
    void CloseModePanel();
    void ResetModePanel();
    void homeBtnClicked();
    void ShowPanel(GameObject* panel);

    void onYesClick();
    void onNoClick();
    void PrivacyPolicyClicked();
    void IAgreeClicked();
    static void RateUs();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void ShowLogo(bool animated);
};

// On the animated logo: passes on the events of its animation.
class logoComing : public Component {
public:
    void playSound();
    void stopSound() {}
    void stopLogoAnimation();

private:
    void OnCreate() override;
};

}  // namespace pellamora::Brastow
