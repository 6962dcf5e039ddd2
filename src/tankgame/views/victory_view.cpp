/*
 * Builds the victory stage, switched off, with podiums for two, three and four players, a tank for
 * each team and effects for up to three places. The VictoryController is added before these parts,
 * because the arrival effects are put into its list and the buttons call its methods. Podiums,
 * tanks and rays are not handed to it here but are marked with tags.
 */
#include "tankgame/views/victory_view.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "tankgame/screens/victory_controller.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/views/board_view.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

constexpr Vec2 kPodiumSpot{0, -2.6f};
// The most places on any podium, which is that of four players.
constexpr int kPlaces = 3;

// `places` are the tops of its blocks, first place first.
void AddPodium(GameObject& panel, int players, std::initializer_list<Vec2> places) {
    const std::string name = "podium" + std::to_string(players);
    GameObject& frame = AddSprite(panel, name, "tanks/" + name, kPodiumSpot, 2);
    frame.tag = "Tank_Victory";
    for (const Vec2& top : places) frame.AddChild("Place").transform.position = {top, 0};

    // The places must be added before the cup: child 0 is then the first place, and the cup stands
    // 6.7 above it. With an empty list there would be no place to hold it.
    GameObject& cup = AddRig(frame.Child(0), "Cup", "tanks/cup", {0, 6.7f}, 3);
    cup.transform.scale = Vec2(0.85f);
    cup.Add<VictoryAnimStop>();
}

void AddFinishers(GameObject& panel, VictoryController& victory) {
    for (Team team : kAllTeams) {
        GameObject& tank = AddRig(panel, NameOf(team), "tanks/hero", {}, 4, InfoOf(team).word);
        tank.tag = "victoryPlayer";
        tank.transform.scale = Vec2(1.25f);
    }
    for (int place = 0; place < kPlaces; ++place) {
        // Draw orders run from the back: rays 1, podium 2, cup 3, tanks 4, arrival 5, confetti 6.
        GameObject& rays = AddRig(panel, "Rays", "tanks/rays", {}, 1);
        rays.tag = "rays";
        rays.transform.scale = Vec2(1.3f);
        GameObject& effect = AddRig(panel, "Arrival", "tanks/arrival", {}, 5);
        effect.Add<VictoryAnimStop>();
        victory.effectArr.emplace_back(effect);
    }
}

void AddConfetti(GameObject& panel) {
    panel.AddChild("gold").transform.position.y = 2;
    // A burst of 60, then a steady 12 a second; with lives of 2.5 to 4 seconds that stream keeps
    // about 30 to 48 pieces in the air.
    const ParticleSettings confetti{
        .sprites = {Sprite("tanks/confetti")},
        .colors = {Color::Hex(0xff5a4d), Color::Hex(0x4db2ff), Color::Hex(0xffd23e), Color::Hex(0x62dc5c),
                   Color::Hex(0xff8fc4)},
        .burst = 60,
        .rate = 12,
        .life = {2.5f, 4},
        .speed = {500, 1700},
        .direction = {10, 170},
        .spin = {-300, 300},
        .scale = {0.7f, 1.1f},
        .gravity = {0, -650},
        .drag = 1.6f};
    panel.AddChild("ConfettiBlastRainbow").Add<ParticleSystem>(confetti).sorting.order = 6;
}

void AddTitleAndButtons(GameObject& panel, VictoryController& victory) {
    using namespace kit;
    GameObject& canvas = panel.AddChild("Controls");
    canvas.Add<Canvas>(Sorting{layer::Screen});
    canvas.Add<PointerTarget>();
    // PopIn goes on the parent of what Ribbon returns, so the parent moves with all it holds.
    Ribbon(canvas, Tr("Victory!"), At(kCentre, {0, 690}, {800, 200}), kRed).Object().Parent()->Add<PopIn>();
    TextButton(canvas, "Replay", Tr("Replay"), "replay", At(kCentre, {-245, -660}, {450, 170}))
        .OnClick(victory, &VictoryController::ReplayGame);
    TextButton(canvas, "Home", Tr("Home"), "home", At(kCentre, {245, -660}, {450, 170}), kOrange)
        .OnClick(victory, &VictoryController::ReturnHome);
}

}  // namespace

GameObject& BuildVictoryPanel(Scene& scene) {
    GameObject& panel = scene.AddObject("VictoryPanel");
    // Off before any component is added, so that nothing shows or starts while the panel is being
    // built.
    panel.SetActive(false);
    panel.Add<SortingGroup>(Sorting{.order = kPodiumOrder});
    auto& victory = panel.Add<VictoryController>();
    panel.Add<AudioSource>();
    panel.Add<VictorySoundController>();

    AddSprite(panel, "Backdrop", "tanks/victory_backdrop");
    // Each podium has one place fewer than it has players, so the last to finish gets none.
    AddPodium(panel, 2, {{0, 0.8f}});
    AddPodium(panel, 3, {{-2.5f, 1}, {2.9f, -0.3f}});
    AddPodium(panel, 4, {{0, 1.3f}, {-4.5f, 0}, {4.42f, -0.8f}});
    AddFinishers(panel, victory);
    AddConfetti(panel);
    AddTitleAndButtons(panel, victory);
    return panel;
}

}  // namespace pellamora::Brastow
