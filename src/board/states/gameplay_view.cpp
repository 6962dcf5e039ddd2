/*
 * Registers the builders that put together the gameplay scene, the player piece and the player
 * camera. The scene builder adds the confetti, the result, the turn manager and the leave panel,
 * and a developer run also gets a dice override and statistics. The piece and its camera are not
 * placed in the scene here: they are only registered by name, for other code to instantiate. The
 * small helpers each fill one object, and the two kinds of confetti emitter start from the same
 * settings.
 */
#include "board/states/gameplay_view.h"

#include "board/camera/camera_outline.h"
#include "board/camera/temp_camera.h"
#include "board/dice/test_dice_number.h"
#include "board/effects/confetti.h"
#include "board/match.h"
#include "board/obstacles/player_obstacle_check.h"
#include "board/piece/player.h"
#include "board/piece/player_data_updater.h"
#include "board/piece/player_movement.h"
#include "board/piece/player_orientation.h"
#include "board/piece/player_placement.h"
#include "core/app_settings.h"
#include "engine/render/particles.h"
#include "online/service/network_view.h"
#include "publisher/views/scene_views.h"
#include "ui/kit/widgets.h"

namespace pellamora {
namespace {

using namespace kit;

void BuildPlayer(GameObject& piece) {
    // A hop takes 0.3 s and two steps, and has landed when JumpTime is up.
    piece.Add<Player>(PlayerData{.MoveTime = 0.28f,
                                 .JumpTime = 0.92f,
                                 .Scale = 1,
                                 .AvatarScale = 1,
                                 .InputWaitTime = 15,
                                 .MaxSkippableTurns = 3});
    piece.Add<NetworkView>();
    piece.Add<PlayerMovement>();
    piece.Add<PlayerDataUpdater>();
    piece.Add<PlayerObstacleCheck>();
    piece.Add<PlayerOrientation>();
    piece.Add<PlayerAnimation>();
    piece.Add<PlayerPlacement>();
}

void BuildPlayerCamera(GameObject& object) {
    object.tag = "MainCamera";
    object.Add<Camera>().background = kNight.dark;
    object.Add<NetworkView>();
    auto& camera = object.Add<PlayerCamera>();
    camera.focusTime = 0.5f;
    camera.ZoomSpeed = 8;
    camera.MaxZoom = 4;
    camera.coveredBelow = 450;
    camera.coveredAbove = 290;
    if (Launch().developer) object.Add<CameraOutline>().sorting = {layer::Effects};
}

// Holds what the poppers and the shower have in common: colours, sprites and spin. How many pieces
// appear, how long they live and where they fly is left to the caller, which changes its own copy.
ParticleSettings ConfettiSettings() {
    ParticleSettings settings{
        .colors = {kRed.main, kYellow.main, kGreen.light, kBlue.light, kPink.main, kWhite}};
    // The shapes are parts of one drawing, so "star" becomes "match/confetti#star".
    for (const char* shape : {"strip", "dot", "star", "curl"}) {
        settings.sprites.emplace_back(fmt::format("match/confetti#{}", shape));
    }
    settings.spin = {-260, 260};
    return settings;
}

/// Fires from a lower corner, and once.
void AddPopper(GameObject& effect, Vec2 corner, float degrees) {
    ParticleSettings settings = ConfettiSettings();
    settings.burst = 36;
    settings.life = {2, 3};
    settings.speed = {1100, 3000};
    // A fan of 40 degrees around the given angle, where 90 is straight up. The left popper's 68
    // gives 48 to 88 and the right one's 112 gives 92 to 132, so the two mirror each other and
    // lean inwards.
    settings.direction = {degrees - 20, degrees + 20};
    settings.gravity = {0, -800};
    settings.drag = 1.6f;
    Box(effect, "Popper", At(corner, {0, 420})).Add<ParticleSystem>(settings);
}

void AddShower(GameObject& effect) {
    ParticleSettings settings = ConfettiSettings();
    settings.rate = 9;
    // Wide but without height, so the pieces start along a line.
    settings.area = {1440, 0};
    settings.life = {4, 6};
    settings.speed = {240, 380};
    // Centred on 270, straight down, with 15 degrees to either side.
    settings.direction = {255, 285};
    Box(effect, "Shower", At(kTop, {0, 40})).Add<ParticleSystem>(settings);
}

void BuildConfetti(GameObject& root) {
    // Over the result's background, and under its buttons.
    root.Add<Canvas>(Sorting{layer::Screen, 50});
    // One box holds all three emitters, so Confetti is handed a single object.
    GameObject& effect = Box(root, "Effect", Fill());
    AddPopper(effect, kBottomLeft, 68);
    AddPopper(effect, kBottomRight, 112);
    AddShower(effect);
    root.Add<Confetti>(effect);
}

void BuildDiceOverride(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Hud, 2});
    TextField& field = Field(root, "TestDice", "0", At(kRight, {-110, 300}, {180, 120}));
    field.characterLimit = 4;
    field.Object().Add<TestDiceNumber>();
}

void BuildGameplay(Scene& scene) {
    // The player camera is a template and not part of the scene, so the scene brings a camera of
    // its own, at depth -1.
    GameObject& placeholder = scene.AddObject("TempCamera");
    placeholder.Add<Camera>().depth = -1;
    placeholder.Add<TempCameraGameplayScene>();

    BuildConfetti(scene.AddObject("Confetti"));
    // These templates are found by name, so they must be registered before the scene is built.
    Templates().Instantiate("ResultRehearsal", &scene.AddObject("Result"));
    Templates().Instantiate("TurnManager", &scene.AddObject("Room"));
    publisher::AddLeavePanel(scene);
    // Only the developer's aids may follow; whatever an ordinary match needs belongs above this
    // return.
    if (!Launch().developer) return;
    BuildDiceOverride(scene.AddObject("DiceOverride"));
    Templates().Instantiate("StatsUi", &scene.AddObject("Stats"));
}

}  // namespace

// Builds nothing yet. It has to run before LoadSingleplayer asks for the scene, which it does by
// the same kGameplayScene name.
void RegisterGameplayViews() {
    Scenes().Register(std::string(kGameplayScene), BuildGameplay);
    Templates().Register("Player", BuildPlayer);
    Templates().Register("PlayerCamera", BuildPlayerCamera);
}

}  // namespace pellamora
