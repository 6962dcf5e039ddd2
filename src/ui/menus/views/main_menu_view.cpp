/*
 * Builds the main menu from a table: an entry of kModes holds a card's name, title and colours,
 * the function that draws its scene and the method of MainMenuUi that a tap calls. BuildMainMenu
 * walks the table in order; ModeCard makes the card and runs the scene in its window, and the tap
 * is bound afterwards. The settings have a corner of their own, where SettingsFoldOut hands
 * buttons and sprites to SettingsButtonScript and Rail stretches the plate behind them.
 */
#include "ui/menus/main_menu_ui.h"
#include "ui/menus/settings_button_script.h"
#include "ui/menus/views/menu_views.h"
#include "ui/menus/views/scenery.h"

namespace pellamora::menus {

using namespace kit;
using enum AvatarColor;

namespace {

// The scenes on the cards. Each stands in a window of 440 x 280.

void VsComputerScene(GameObject& window) {
    // Offsets count from the window's middle, so feet at -124 stand 16 above its lower edge. At
    // 0.86 a character is 258 high and reaches up to 134, just inside the window's upper edge at
    // 140.
    Character(window, "jungle", Red, "Idle_Front", {-120, -124}, 0.86f);
    Animated(window, "menus/robot", "Idle", {122, -124}, 0.86f, "blue");
    Picture(window, "menus/versus", At(kCentre, {2, 0}, {104, 150}))
        .Object()
        .Add<Sway>(Sway::Reach{.scale = 0.06f}, 1.2f);
}

void PassAndPlayScene(GameObject& window) {
    Picture(window, "menus/handset", At(kCentre, {0, 0}, {170, 220}))
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {16, 0}}, 2.6f);
    Character(window, "snow", Blue, "Wave", {-142, -124}, 0.8f);
    Character(window, "valley", Yellow, "Idle_Front", {142, -124}, 0.8f, true);
}

void BotMatchScene(GameObject& window) {
    // Animated leaves the rate alone, unlike Character, so two robots are slowed by hand to keep
    // the three out of step. The middle one is added last and stands in front.
    Animated(window, "menus/robot", "Idle", {-136, -110}, 0.66f, "green").rateScale = 0.8f;
    Animated(window, "menus/robot", "Idle", {136, -110}, 0.66f, "red").rateScale = 0.9f;
    Animated(window, "menus/robot", "Cheer", {0, -128}, 0.84f, "yellow");
}

void OnlineScene(GameObject& window) {
    Picture(window, "menus/globe", Sized({400, 260}));
    const std::pair<const char*, Vec2> players[] = {{"portraits/egypt@green", {-150, 62}},
                                                    {"portraits/jungle@yellow", {150, 66}},
                                                    {"portraits/valley@red", {-128, -70}},
                                                    {"portraits/snow@blue", {134, -66}}};
    for (float phase = 0; const auto& [portrait, offset] : players) {
        Image& image = Picture(window, portrait, At(kCentre, offset, {108, 108}));
        image.smooth = true;
        // The phase is raised before it is handed over: the portraits get 0.27, 0.54, 0.81 and
        // 1.08, and so bob one after another.
        image.Object().Add<Sway>(Sway::Reach{.offset = {0, 6}}, 2.8f, phase += 0.27f);
    }
}

void FriendsScene(GameObject& window) {
    Picture(window, "menus/clubhouse", At(kCentre, {0, 4}, {300, 256}));
    Character(window, "egypt", Green, "Wave", {-140, -126}, 0.72f);
    Character(window, "jungle", Blue, "Cheer", {140, -126}, 0.72f, true);
}

void BrastowScene(GameObject& window) {
    // Animated has no argument for mirroring. Multiplying keeps the size: 0.4 becomes -0.4.
    Animated(window, "tanks/hero", "Idle", {132, -70}, 0.4f, "yellow").Object().transform.scale.x *= -1;
    Animated(window, "tanks/hero", "Idle", {-84, -124}, 0.62f, "red");
}

struct Mode {
    const char* id{};
    const char* title{};
    Hue hue;
    // Gets the empty window, not the card.
    void (*scene)(GameObject&){};
    void (MainMenuUi::*action)(){};
};

// The order here is the order in the grid, two to a row. Three rows of 410 with gaps of 28 take
// 1286 of the grid's 1290, so a seventh card would not fit. Mind the actions: Bot Match runs
// OnClick_Online1, and Online runs OnClick_Online.
constexpr Mode kModes[] = {
    {"VsComputer", "vs Computer", kOrange, VsComputerScene, &MainMenuUi::OnClick_VSComputer},
    {"PassAndPlay", "Pass and Play", kTeal, PassAndPlayScene, &MainMenuUi::OnClick_PassAndPlay},
    {"Online", "Online", kBlue, OnlineScene, &MainMenuUi::OnClick_Online},
    {"Friends", "With Friends", kPink, FriendsScene, &MainMenuUi::OnClick_PlayWithFriends},
    {"BotMatch", "Bot Match", kPurple, BotMatchScene, &MainMenuUi::OnClick_Online1},
    {"Brastow", "Brastow Tanks", kGreen, BrastowScene, &MainMenuUi::OpenBrastow}};

/// A pale sunburst over a strip of ground, in a rounded frame.
shapes::Composer Sunburst(const Hue& hue) {
    // Ignores the size it is asked for and draws at 440 x 280, the size of ModeCard's window. The
    // hue is captured by value, so the composer does not depend on the caller's reference.
    return [hue](Vec2) {
        // The circle's stroke is as wide as its diameter, so the dashes become wedges from the
        // centre out to 320. Its circumference is about 1005, which dashes and gaps of 41.9 divide
        // into 24: 12 rays and 12 gaps. A literal brace in this text would have to be doubled for
        // fmt.
        return Sprite::FromSvg(fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="440" height="280">
              <radialGradient id="glow" cy=".6" r=".7"><stop stop-color="#fff"/><stop offset="1" stop-color="{0}"/></radialGradient>
              <clipPath id="inside"><rect x="3" y="3" width="434" height="274" rx="28"/></clipPath>
              <g clip-path="url(#inside)">
                <rect width="440" height="280" fill="url(#glow)"/>
                <circle cx="220" cy="190" r="160" fill="none" stroke="#fff" stroke-width="320" stroke-dasharray="41.9" opacity=".3"/>
                <ellipse cx="220" cy="310" rx="330" ry="84" fill="{1}" opacity=".45"/>
              </g>
              <rect x="3" y="3" width="434" height="274" rx="28" fill="none" stroke="{2}" stroke-width="6"/>
            </svg>)svg",
            hue.light.Css(), hue.main.Css(), hue.outline.Css()));
    };
}

Button& ModeCard(GameObject& grid, const Mode& mode) {
    Button& card = BlankButton(grid, mode.id, Sized({480, 410}), mode.hue, 44);
    mode.scene(Shape(*card.face, "Window", At(kTop, {0, -160}, {440, 280}), Sunburst(mode.hue)).Object());
    Label(*card.face, Tr(mode.title), At(kBottom, {0, 52}, {430, 92}), Outlined(48, mode.hue));
    return card;
}

/// The rail that the settings slide along, which reaches down to the lowest of them.
class Rail final : public Component {
public:
    explicit Rail(GameObject& lowest) : lowest_(lowest) {}

protected:
    // The rail's upper edge is at 80, so this height puts the lower edge 86 below the middle of
    // the lowest button: at -300 the rail is 466 high and ends at -386. Following in each late
    // update keeps the two together while the button slides.
    void OnLateUpdate() override { Object().transform.size.y = 166 - lowest_->transform.position.y; }

private:
    Handle<GameObject> lowest_;
};

Button& Switch(GameObject& panel, const char* id, std::string_view icon, float y) {
    Button& button = IconButton(panel, id, icon, At(kCentre, {0, y}, {124, 138}), kYellow);
    // Replaces the name that the button was made with: "Sound" ends up as "ButtonSound".
    button.Object().name = fmt::format("Button{}", id);
    return button;
}

void SettingsFoldOut(GameObject& root) {
    auto& script = root.Add<SettingsButtonScript>();
    GameObject& corner = Box(root, "Settings", At(kTopRight, {-100, -110}));
    script.panelSettings = Box(corner, "PanelSettings", Sized({}));
    script.panelSettings->SetActive(false);
    // Made before the switches, so that it lies behind them.
    GameObject& rail =
        Shape(*script.panelSettings, "Rail", At(kCentre, {0, 80}, {152, 166}), shapes::Plate(kNight, 76))
            .Object();
    rail.transform.pivot = kTop;
    script.btnSound = Switch(*script.panelSettings, "Sound", "sound", -300)
                          .OnClick(script, &SettingsButtonScript::OnClick_Buttons, "sound");
    script.btnMusic = Switch(*script.panelSettings, "Music", "music", -150)
                          .OnClick(script, &SettingsButtonScript::OnClick_Buttons, "music");
    // Sound is at -300 and music at -150, so sound is the one to follow.
    rail.Add<Rail>(script.btnSound->Object());
    script.btnSettings = Switch(corner, "Settings", "gear", 0);
    script.musicOnSprite = IconSprite("music", kYellow);
    script.musicOffSprite = IconSprite("music-off", kRed);
    script.soundOnSprite = IconSprite("sound", kYellow);
    script.soundOffSprite = IconSprite("sound-off", kRed);
}

}  // namespace

void BuildMainMenu(GameObject& root) {
    auto& screen = root.Add<MainMenuUi>();
    SkyPage(root);
    // The cards end 200 above the banner, which leaves that strip to the more-apps button.
    screen.mainPanel = Stage(root);
    Animated(*screen.mainPanel, "home/logo", "Idle", {0, 802}, 0.62f);
    GameObject& grid = Grid(*screen.mainPanel, "Modes", At(kCentre, {0, 14}, {1000, 1290}), 2, 28);
    // The exchange hands over the delay before it is raised, so the cards get 0, 0.03 and so on up
    // to 0.15.
    for (float delay = 0; const Mode& mode : kModes)
        ModeCard(grid, mode)
            .OnClick(screen, mode.action)
            .Object()
            .Add<PopIn>(std::exchange(delay, delay + 0.03f));

    // This and the settings stand on the root, not in mainPanel, so they keep to the corners of
    // the real screen.
    BackButton(root).OnClick(screen, &MainMenuUi::OnClick_BackToHomeScreen);
    SettingsFoldOut(root);
}

}  // namespace pellamora::menus
