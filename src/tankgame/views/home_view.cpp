/*
 * Builds the home scene: a page with scenery, logo and buttons, and the panels for modes, lobby,
 * consent, quitting and rating. The builders create widgets, hand references to HomeScreen, RateUs
 * and SettingsController, and bind clicks to their methods. Order counts in BuildHomeScene: the
 * lobby needs the mode panel, and the small buttons at the end bind panels that must exist by
 * then. Those three buttons share one method, ShowPanel, and differ in the panel they pass.
 */
#include "engine/animation/animator.h"
#include "tankgame/rules/team.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/home_screen.h"
#include "tankgame/screens/rate_us.h"
#include "tankgame/screens/settings_controller.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "tankgame/views/board_view.h"
#include "tankgame/views/lobby_view.h"
#include "tankgame/views/mode_panel_view.h"
#include "tankgame/views/scenes.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

using namespace kit;

constexpr Vec2 kRoundButton{124, 136};
constexpr int kStars = 5;

void AddParadeTank(GameObject& page, Team team, Vec2 position, float scale) {
    GameObject& tank = AddRig(page, NameOf(team) + "Tank", "tanks/hero", position, 0, InfoOf(team).word);
    // The sign of x decides the facing: tanks left of the middle keep the picture's direction and
    // the others are mirrored, so the two sides match.
    tank.transform.scale = {position.x < 0 ? scale : -scale, scale};
    // Each at a pace of its own, so that they do not blink as one.
    tank.Get<Animator>()->speed = 0.85f + 0.1f * static_cast<float>(team);
}

void AddScenery(GameObject& page) {
    AddRig(page, "Cloud", "tanks/cloud", {-400, 250}).transform.scale = Vec2(0.7f);
    AddRig(page, "Cloud", "tanks/cloud", {330, 1060});
    AddRig(page, "Cloud", "tanks/cloud", {470, 290}).transform.scale = {-0.55f, 0.55f};
    // The smaller pair stands further out and higher up, so it seems further away than the pair at
    // 0.92.
    AddParadeTank(page, Team::Blue, {-405, -250}, 0.62f);
    AddParadeTank(page, Team::Yellow, {405, -250}, 0.62f);
    AddParadeTank(page, Team::Red, {-205, -455}, 0.92f);
    AddParadeTank(page, Team::Green, {205, -455}, 0.92f);
}

void AddLogo(GameObject& page, HomeScreen& home) {
    const Vec2 spot{0, 530};
    // Two logos share one spot and one scale: an animated one, and a still one that can be tapped.
    // HomeScreen holds both, and one can take the other's place without a jump as long as the two
    // settings match.
    home.logo = AddRig(page, "AnimatedLogo", "tanks/logo", spot);
    home.logo->transform.scale = Vec2(0.94f);
    home.logo->Add<logoComing>();

    Button& still = BareButton(page, "Logo", At(kCentre, spot, {900, 420}));
    still.OnClick(UISoundController::PlayLogoSound);
    AddRig(*still.face, "Picture", "tanks/logo").transform.scale = Vec2(0.94f);
    home.logoBtn = still.Object();
}

void AddSettings(GameObject& page) {
    auto& settings = page.Add<SettingsController>();
    // The controller holds both pictures of each switch, so that an icon can follow its state.
    settings.musicOn = IconSprite("music", kTeal);
    settings.musicOff = IconSprite("music-off", kTeal);
    settings.sfxOn = IconSprite("sound", kTeal);
    settings.sfxOff = IconSprite("sound-off", kTeal);

    GameObject& corner = Box(page, "SettingsCorner", At(kTopRight, {-100, -104}));
    AddRig(corner, "SettingsBg", "tanks/settings_tray").Add<SettingsBgController>();
    // A size without an offset: all three buttons are built at the corner's own point, the gear
    // last.
    const Transform place = Sized(kRoundButton);
    IconButton(corner, "SFX", "sound", place, kTeal).OnClick(settings, &SettingsController::SfxPressed);
    IconButton(corner, "Music", "music", place, kTeal).OnClick(settings, &SettingsController::MusicPressed);
    IconButton(corner, "Settings", "gear", place).OnClick(settings, &SettingsController::SettingsClicked);
}

void AddMascot(GameObject& panel, Team team, float y) {
    AddRig(panel, "Mascot", "tanks/hero", {0, y}, 0, InfoOf(team).word).transform.scale = Vec2(0.7f);
}

GameObject& BuildConsentPanel(Scene& scene, HomeScreen& home) {
    GameObject& root = scene.AddObject("ConsentPanel");
    // The controls go on the inner panel that Dialog makes. The caller gets the root, since
    // showing or hiding must take in the whole dialog.
    GameObject& panel = Dialog(root, Tr("Your privacy"), {900, 1060}, kBlue);
    AddMascot(panel, Team::Blue, 150);
    Label(panel, Tr("Please read our privacy policy. By playing you agree to it."),
          At(kCentre, {0, 20}, {740, 200}), Ink());
    TextButton(panel, "PrivacyPolicy", Tr("Privacy policy"), "lock", At(kBottom, {0, 330}, {640, 140}), kBlue)
        .OnClick(home, &HomeScreen::PrivacyPolicyClicked);
    TextButton(panel, "Ok", Tr("I agree"), "check", At(kBottom, {0, 155}, {640, 160}))
        .OnClick(home, &HomeScreen::IAgreeClicked);
    return root;
}

GameObject& BuildQuitPanel(Scene& scene, HomeScreen& home) {
    GameObject& root = scene.AddObject("QuitPanel");
    GameObject& panel = Dialog(root, Tr("Quit the game?"), {900, 720});
    AddMascot(panel, Team::Green, -40);
    TextButton(panel, "Yes", Tr("Yes"), "exit", At(kBottom, {-195, 165}, {360, 160}), kRed)
        .OnClick(home, &HomeScreen::onYesClick);
    TextButton(panel, "No", Tr("No"), "play", At(kBottom, {195, 165}, {360, 160}))
        .OnClick(home, &HomeScreen::onNoClick);
    return root;
}

GameObject& BuildRatingPopup(Scene& scene, RateUs& rating) {
    GameObject& root = scene.AddObject("RateUsPopUp");
    GameObject& panel = Dialog(root, Tr("Do you like Brastow?"), {920, 900}, kOrange);
    AddMascot(panel, Team::Yellow, 60);
    rating.rateUsPopUp = root;
    rating.blankStar = Sprite("tanks/star_blank");
    rating.fillStar = Sprite("tanks/star_full");
    // Five stars of 150 with gaps of 6 need 774 of the 800 units.
    GameObject& stars = Row(panel, "Stars", At(kCentre, {0, -65}, {800, 150}), 6);
    for (int number = 1; number <= kStars; ++number) {
        Button& star = BareButton(stars, "Star:" + std::to_string(number), Sized({150, 150}));
        // Star numbers start at 1 and positions in allStar at 0: a tap on star 3 passes 3, while
        // its image is allStar[2].
        rating.allStar.emplace_back(star.face->Add<Image>());
        star.OnClick(rating, &RateUs::onStarTap, number);
    }
    // Both buttons call the same method, with false for later and true for rating now.
    TextButton(panel, "No", Tr("Later"), "clock", At(kBottom, {-205, 165}, {380, 160}), kBlue)
        .OnClick(rating, &RateUs::rateUsOrNot, false);
    rating.rateNow = TextButton(panel, "RateNow", Tr("Rate"), "star", At(kBottom, {205, 165}, {380, 160}))
                         .OnClick(rating, &RateUs::rateUsOrNot, true);
    return root;
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    AddLastingObjects(scene);
    GameObject& page = scene.AddObject("HomeScreen");
    Page(page, "tanks/home_backdrop");
    auto& home = page.Add<HomeScreen>();
    // Given by name, as neither object is made as part of this page.
    home.destroyableObjectsName = {kSoundObjectName, kTransitionObjectName};
    AddScenery(page);
    AddLogo(page, home);

    BuildModePanel(scene, home);
    // Follows home.modePanel at once, so BuildModePanel has to run first.
    BuildLobby(scene, *home.modePanel->Get<GameSelection>());
    home.consentPanel = BuildConsentPanel(scene, home);
    home.exitPanel = BuildQuitPanel(scene, home);
    GameObject& rating = BuildRatingPopup(scene, page.Add<RateUs>());

    home.PlayButton =
        TextButton(page, "Play", Tr("Play"), "play", At(kCentre, {0, -590}, {580, 190}), kOrange)
            .OnClick(home, &HomeScreen::PlayClicked);
    home.PlayButton->Object().name = "PlayBtn";
    IconButton(page, "Back", "home", At(kTopLeft, {100, -104}, kRoundButton), kOrange)
        .OnClick(home, &HomeScreen::homeBtnClicked);
    AddSettings(page);

    GameObject& extras = Row(page, "Extras", At(kCentre, {0, -765}, {600, 130}), 40);
    // Three buttons 114 wide with two gaps of 40 take 422 of the row's 600 units.
    const Transform small = Sized({114, 126});
    IconButton(extras, "Rate", "star", small, kPink).OnClick(home, &HomeScreen::ShowPanel, &rating);
    // The panel handles are read here, while building, and not at the click, so the assignments
    // above have to come first.
    IconButton(extras, "Privacy", "lock", small)
        .OnClick(home, &HomeScreen::ShowPanel, home.consentPanel.Get());
    IconButton(extras, "Quit", "exit", small, kPurple)
        .OnClick(home, &HomeScreen::ShowPanel, home.exitPanel.Get());
}

}  // namespace pellamora::Brastow
