#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pellamora {

/// The home screen. On the first entry of a run it boots the app and asks for the privacy consent.
class HomeScreen final : public Component {
public:
    static inline Handle<HomeScreen> Instance;
    /// The boot has begun, and has ended.
    static inline bool gameStart = false;
    static inline bool initialGameLoaded = false;
    /// The consent box is ticked.
    static inline bool isAgreed = false;
    /// The cross-promotion icons are shown.
    static inline bool moreAppsLoaded = false;

    Handle<Button> playButton;
    Handle<GameObject> versionText;
    Handle<GameObject> NativeAdBanner;
    Handle<GameObject> NativeAdExit;
    /// Four children for the cross-promotion icons, each with a button and an image.
    Handle<GameObject> otherApps;
    Handle<GameObject> HomeScreenbgLogo;
    Handle<GameObject> panelLoading;
    Handle<GameObject> privacyPolicyPopup;
    Handle<GameObject> homePanel;
    Handle<Image> agreeTick;
    Handle<Button> confirmButton;

    static constexpr float kLoadingSeconds = 3;

    void OnClick_Play();
    void OnClick_Tick();
    void agreePolicy();
    static void openPrivacyLink();
    static void openTermsLink();
    /// The built-in link of a cross-promotion icon, until the icons have pictures and links of their own.
    static void OpenDefault(const std::string& url);

    void LoadAds();
    static void InitializeMain();
    /// Shows the exit panel, or hides it when it is showing.
    static void ShowPoupExit();
    /// Closes the promotion popup if that is open, and otherwise toggles the exit panel.
    static void OnBackKey();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Boot();
    void ShowLoading(bool loading);
    void ChooseMusic();
};

}  // namespace pellamora
