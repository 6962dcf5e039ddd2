/*
 * Builds the scene "FirstScene" in code. BuildHome creates the HomeScreen component and passes it
 * to the panel functions, which put handles to what they make into its public fields and connect
 * its buttons to its methods. HomeScreen then works through those handles, so they must be filled
 * before its start runs. The loading panel and the consent popup are left inactive here, and the
 * boot decides when they show.
 */
#include "ui/home/home_views.h"

#include "core/app_settings.h"
#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "publisher/views/scene_views.h"
#include "ui/audio/audio_manager.h"
#include "ui/home/device_back.h"
#include "ui/home/home_screen.h"
#include "ui/home/play_button_home_ui.h"
#include "ui/menus/views/scenery.h"
#include "ui/text/localization.h"

namespace pellamora {
namespace {

using namespace kit;
using namespace menus;
using enum AvatarColor;

constexpr Vec2 kLogoPlace{0, 660};

/// Fills its bar in the time that the boot takes.
class LoadingProgress final : public Component {
protected:
    // Enabling restarts the bar from empty, so it begins when ShowLoading activates the panel. The
    // tween lasts kLoadingSeconds, the constant that Boot waits for too; with a separate number
    // here the bar could fill before or after the panel goes.
    void OnEnable() override {
        Image& bar = *Object().Get<Image>();
        bar.fillAmount = 0;
        Tweens().Run(bar, {.seconds = HomeScreen::kLoadingSeconds,
                           .ease = Ease::InOutSine,
                           .onUpdate = [&bar](float share) { bar.fillAmount = share; }});
    }
};

GameObject& Logo(GameObject& parent, std::string name, Vec2 place) {
    GameObject& logo = Box(parent, std::move(name), At(kCentre, place));
    Animated(logo, "home/logo", "Idle", {});
    Ribbon(logo, Tr("Snakes and Ladders"), At(kCentre, {0, -215}, {760, 130}), kPurple);
    return logo;
}

void Sparkles(GameObject& parent, Vec2 place, Vec2 area) {
    Box(parent, "Sparkles", At(kCentre, place))
        .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("home/sparkle")},
                                              .rate = 3,
                                              .area = area,
                                              .life = {0.9f, 1.6f},
                                              .speed = {10, 40},
                                              .direction = {70, 110},
                                              .scale = {0.5f, 1},
                                              .endScale = 0.2f});
}

/// The four characters at play on a corner of a board.
void Playground(GameObject& parent) {
    GameObject& scene = Box(parent, "Playground", At(kCentre, {0, -20}));
    Animated(scene, "home/playground", "Idle", {});
    Character(scene, "egypt", Yellow, "Cheer", {-310, 112}, 0.88f);
    Character(scene, "valley", Green, "Wave", {372, -272}, 1, true);
    Character(scene, "snow", Blue, "Idle_Front", {-366, -272}, 1);
    Character(scene, "jungle", Red, "Wave", {0, -304}, 1.2f);
    Sparkles(scene, {0, 500}, {1000, 600});
}

Button& PlayButton(GameObject& parent) {
    Button& button = BareButton(parent, "Play", At(kCentre, {0, -540}, {620, 210}));
    button.disabledOpacity = 1;
    // The sway moves this inner box between 0.975 and 1.025 of its size every 1.5 seconds. The
    // clip and the label are its children and pulse together, while the button's own rectangle
    // keeps its size.
    GameObject& pulse = Box(*button.face, "Pulse", Fill());
    pulse.Add<Sway>(Sway::Reach{.scale = 0.025f}, 1.5f);
    // The fields may be filled after Add, because the component reads them when a pointer event
    // arrives and not in OnCreate.
    auto& tint = button.Object().Add<PlayButtonHomeUI>();
    tint._playBtnSwfClip = Animated(pulse, "home/play", "Idle", {});
    tint._hoverColor = Color::Hex(0xfff6c8);
    tint._pressedColor = Color::Hex(0xc4ccc4);
    // The uneven margins push the text aside: its middle lies (224 - 56) / 2 = 84 right of the
    // pulse's middle and (40 - 16) / 2 = 12 above it.
    Label(pulse, Tr("Play"), Inset(224, 16, 56, 40), Outlined(96, kOrange));
    return button;
}

/// Each icon shows once the cross-promotion has given it a picture.
GameObject& OtherApps(GameObject& parent) {
    // The offset places the row's middle at 122 + 92 = 214. With a height of 150 its lower edge is
    // at 139, which is 17 above the strip kept for the banner.
    GameObject& row = Row(parent, "otherApps", At(kBottom, {0, kBannerHeight + 92}, {800, 150}), 44);
    for (int index = 0; index < 4; ++index) {
        GameObject& icon = Box(row, fmt::format("OtherApp:{}", index + 1), Sized({150, 150}));
        icon.Add<Image>().SetEnabled(false);
        icon.Add<Button>(icon.name);
    }
    return row;
}

void HomePanel(HomeScreen& home) {
    home.homePanel = Box(home.Object(), "HomePanel", Fill());
    GameObject& stage = Stage(*home.homePanel);
    // The spring is on the stage, so the logo, the characters and the play button pop in. The
    // icons and the version label hang on the home panel itself and stay still.
    stage.Add<PopIn>();
    Logo(stage, "Logo", kLogoPlace);
    Playground(stage);
    home.playButton = PlayButton(stage).OnClick(home, &HomeScreen::OnClick_Play);
    home.otherApps = OtherApps(*home.homePanel);
    home.versionText = Label(*home.homePanel, fmt::format("v{}", AppVersion()),
                             At(kTopRight, {-100, -44}, {160, 56}), Outlined(28, kBlue))
                           .Object();
}

void LoadingPanel(HomeScreen& home) {
    // The logo is a sibling of the loading panel and not its child, so ShowLoading has to switch
    // both.
    home.HomeScreenbgLogo = Logo(home.Object(), "BgLogo", {0, 330});
    home.HomeScreenbgLogo->Add<PopIn>();
    home.panelLoading = Box(home.Object(), "PanelLoading", At(kCentre, {0, -480}));
    Animated(*home.panelLoading, "menus/die", "Tumble", {0, 70});
    ProgressBar(*home.panelLoading, "Bar", Sized({720, 60}), kYellow).Object().Add<LoadingProgress>();
    Label(*home.panelLoading, Tr("Loading…"), At(kCentre, {0, -100}, {720, 100}), Outlined(54, kGreen));
    home.HomeScreenbgLogo->SetActive(false);
    home.panelLoading->SetActive(false);
}

Button& TickBox(GameObject& panel, HomeScreen& home) {
    // Mirrors the row for right-to-left languages. Left to right, the box spans -385 to -265 and
    // the label -230 to 390, which leaves a gap of 35; with side at 1 the two change places.
    const float side = IsRightToLeft() ? 1 : -1;
    Button& row = BareButton(panel, "ConsentTick", At(kBottom, {0, 240}, {780, 150}));
    row.pressedScale = 0.98f;
    GameObject& box =
        Shape(*row.face, "Box", At(kCentre, {side * 325, 0}, {120, 120}), shapes::Well(kCream, 30)).Object();
    // At 130 the tick is larger than its box of 120, and the offset lets it stick out 15 to the
    // right and 17 at the top.
    home.agreeTick = Picture(box, "home/tick", At(kCentre, {10, 12}, {130, 130}));
    home.agreeTick->SetEnabled(false);
    Label(*row.face, Tr("I have read them, and I agree"), At(kCentre, {side * -80, 0}, {620, 150}),
          Ink(40, HorizontalAlign::Left));
    return row;
}

void ConsentPopup(HomeScreen& home) {
    home.privacyPolicyPopup = Box(home.Object(), "PrivacyPolicyPopup", Fill());
    // Below the popups' layer, since the exit panel may open over it.
    GameObject& panel =
        Dialog(*home.privacyPolicyPopup, Tr("Before we play"), {940, 1240}, kBlue, {layer::Screen, 1});
    Picture(panel, "home/shield", At(kTop, {0, -250}, {210, 230}));
    Character(panel, "snow", Blue, "Wave", {-230, 250}, 0.8f);
    Character(panel, "jungle", Red, "Idle_Front", {230, 250}, 0.8f, true);
    Label(panel, Tr("ConsentNotice"), At(kTop, {0, -500}, {800, 230}), Ink(38));
    TextButton(panel, "PrivacyLink", Tr("Privacy policy"), "lock", At(kTop, {0, -695}, {700, 120}), kTeal)
        .OnClick(&HomeScreen::openPrivacyLink);
    TextButton(panel, "TermsLink", Tr("Terms of service"), "info", At(kTop, {0, -835}, {700, 120}), kTeal)
        .OnClick(&HomeScreen::openTermsLink);
    TickBox(panel, home).OnClick(home, &HomeScreen::OnClick_Tick);
    home.confirmButton =
        TextButton(panel, "ConsentConfirm", Tr("Continue"), "check", At(kBottom, {0, 14}, {580, 180}))
            .OnClick(home, &HomeScreen::agreePolicy);
    // Matches the empty tick box; OnClick_Tick switches the tick and this button together.
    home.confirmButton->interactable = false;
    home.privacyPolicyPopup->SetActive(false);
}

void BuildHome(Scene& scene) {
    // The router goes in before the home screen, because it must be the older one to look at a
    // back press first.
    scene.AddObject("DeviceBack").Add<DeviceBack>();
    scene.AddObject("AudioManager").Add<AudioManager>();
    scene.AddObject("Localization").Add<LocalizationMain>();

    auto& home = scene.AddObject("HomeScreen").Add<HomeScreen>();
    SkyPage(home.Object());
    HomePanel(home);
    LoadingPanel(home);
    ConsentPopup(home);
    // Comes last, when the panels exist and the handles in home are filled.
    publisher::AddToHome(scene, home);
}

}  // namespace

void RegisterHomeViews() {
    Scenes().Register("FirstScene", BuildHome);
}

}  // namespace pellamora
