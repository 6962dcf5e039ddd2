/*
 * Builds the panel on which the player picks a tank colour and a way to play, with a dimming shade
 * behind it. BuildModePanel adds the GameSelection component first, because the carousel and the
 * mode cards put their objects into its lists and send their presses to it. The finished panel and
 * shade are handed to the home screen, whose CloseModePanel the back button calls.
 */
#include "tankgame/views/mode_panel_view.h"

#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/home_screen.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "tankgame/views/board_view.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

using namespace kit;

constexpr float kOptionSpacing = 330;

Button& AddArrow(GameObject& window, const std::string& side, float x, GameSelection& selection) {
    Button& arrow = IconButton(window, "Colour:" + side, side, At(kCentre, {x, 0}, {110, 122}), kOrange);
    // Both arrows share this handler, and the object passed on tells which was pressed. Capturing
    // `arrow` by reference binds to the button itself, not to the local name, so it holds after
    // the return.
    return arrow.OnClick([&selection, &arrow] {
        UISoundController::PlaySwapSound();
        selection.UpdateSelectedPlayer(arrow.Object());
    });
}

void AddCarousel(GameObject& panel, GameSelection& selection) {
    GameObject& window = Picture(panel, "tanks/showroom", At(kTop, {0, -280}, {800, 332})).Object();
    GameObject& stage = Box(window, "Stage", Fill(10));
    stage.clipsChildren = true;
    for (Team team : kAllTeams) {
        // Options stand side by side by the team's number: number 2 is at 660, outside the
        // 800-wide window, and the stage clips it there.
        GameObject& option =
            Box(stage, NameOf(team), At(kCentre, {kOptionSpacing * static_cast<float>(team), -118}));
        AddRig(option, "Tank", "tanks/hero", {}, 0, InfoOf(team).word).transform.scale = Vec2(0.76f);
        selection.playerArray.emplace_back(option);
    }
    selection.LeftButton = AddArrow(window, "left", -385, selection);
    selection.RightButton = AddArrow(window, "right", 385, selection);
}

// `players` is only the number on the button; `start` decides on the game, so the two must be kept
// in step.
struct Mode {
    std::string id;
    int players;
    std::function<void()> start;
};

// One way to play: a picture, a caption, and a button for each number of players.
void AddModes(GameObject& panel, float y, std::string_view picture, std::string caption, const Hue& hue,
              const std::vector<Mode>& modes) {
    GameObject& card = Shape(panel, "Modes", At(kTop, {0, y}, {800, 270}), shapes::Well(kCream, 40)).Object();
    Picture(card, picture, At(kLeft, {108, 0}, {176, 176}));
    Label(card, std::move(caption), At(kTop, {95, -54}, {540, 76}), Outlined(46, hue));
    GameObject& row = Row(card, "Buttons", At(kBottom, {95, 98}, {570, 136}), 15);
    // The row is 570 wide with gaps of 15, and 585 is that width plus one gap. Three buttons get
    // 180 each: 3 * 180 + 2 * 15 = 570. An empty list gives infinity, but then no button is made.
    const float width = 585 / static_cast<float>(modes.size()) - 15;
    for (const Mode& mode : modes) {
        Button& button = TextButton(row, "Mode:" + mode.id, std::to_string(mode.players), "people",
                                    Sized({width, 136}), hue);
        // Needs the GameSelection already on the panel. Options are added in the order of the
        // AddModes calls.
        panel.Get<GameSelection>()->selectionOption.emplace_back(button.OnClick(mode.start));
    }
}

}  // namespace

void BuildModePanel(Scene& scene, HomeScreen& home) {
    GameObject& canvas = scene.AddObject("ModeCanvas");
    canvas.Add<Canvas>(Sorting{layer::Screen, 1});
    GameObject& shade = Box(canvas, "Shade", Fill());
    shade.Add<Image>(kDim);
    shade.Add<PointerTarget>();

    GameObject& panel = Panel(canvas, "ModePanel", At(kCentre, {0, 10}, {910, 1390}), kBlue);
    // A pointer, so that [=] in the lambdas below copies the pointer; with a reference it would
    // copy the component.
    auto* selection = &panel.Add<GameSelection>();
    Ribbon(panel, Tr("Pick your tank"), At(kTop, {0, -14}, {720, 160}), kRed);
    IconButton(shade, "Back", "back", At(kTopLeft, {100, -104}, {124, 136}), kOrange).OnClick([&home] {
        UISoundController::ButtonSound();
        home.CloseModePanel();
    });
    AddCarousel(panel, *selection);

    AddModes(panel, -605, "tanks/mode_computer", Tr("Against the computer"), kGreen,
             {{"Quick2P_AI", 2, [=] { selection->QuickAI2PGame(); }},
              {"QuickAI", 4, [=] { selection->QuickAIGame(); }}});
    AddModes(panel, -895, "tanks/mode_local", Tr("On this device"), kOrange,
             {{"Quick2", 2, [=] { selection->Quick2PGame(); }},
              {"Quick3", 3, [=] { selection->Quick3PGame(); }},
              {"Quick4", 4, [=] { selection->Quick4PGame(); }}});
    AddModes(panel, -1185, "tanks/mode_online", Tr("Online"), kPurple,
             {{"Online2", 2, [=] { selection->QuickOlGame(2); }},
              {"Online3", 3, [=] { selection->QuickOlGame(3); }},
              {"Online4", 4, [=] { selection->QuickOlGame(4); }}});
    home.modePanel = panel;
    home.modeShade = shade;
}

}  // namespace pellamora::Brastow
