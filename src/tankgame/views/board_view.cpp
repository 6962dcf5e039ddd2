/*
 * Builds what stands on the board: island, squares, the teams' pieces, dice and shot effects, all
 * under one board object. A team's places are written once for the first corner and turned by
 * InCornerOf, and its colour comes in as a palette. BuildBoard adds TankHomeReach before the
 * teams, since AddTeam looks it up, and leaves references to what it made in GameVariables. The
 * sorting orders decide what covers what. RegisterBoardTemplates stands apart and registers
 * builders for the markers and glows.
 */
#include "tankgame/views/board_view.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/pointer_target.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_kill_controller.h"
#include "tankgame/play/player_script.h"
#include "tankgame/play/yards.h"

namespace pellamora::Brastow {
namespace {

// The board, with room above and below for the turn plates and the buttons.
constexpr Vec2 kContainerSize{16.2f, 25.2f};
constexpr float kTankScale = 1.08f;
constexpr Vec2 kTankReach{1.25f, 1.25f};

// In Red's corner; the other colours' are the same, turned.
constexpr Vec2 kYardSpot{-2.7f, -6};
constexpr Vec2 kFlagSpot{-4.5f, -3.15f};
constexpr Vec2 kFinishSpot{0, -1};

// Each step turns the point a quarter about the board's centre, from (x, y) to (y, -x). The yard
// spot (-2.7, -6) becomes (-6, 2.7) for team value 1, (2.7, 6) for 2 and (6, -2.7) for 3; value 0
// leaves it as it is.
Vec2 InCornerOf(Team team, Vec2 point) {
    for (int turns = static_cast<int>(team); turns > 0; --turns) point = {point.y, -point.x};
    return point;
}

GameObject& AddAt(GameObject& parent, std::string name, Vec2 position) {
    GameObject& object = parent.AddChild(std::move(name));
    object.transform.position = {position, 0};
    return object;
}

void AddSquares(GameObject& board) {
    for (const Square& square : AllSquares()) {
        GameObject& block = AddAt(board, square.name, Vec2(square.cell.x, square.cell.y));
        block.tag = "Blocks";
        block.transform.size = {1, 1};
    }
}

void AddTank(GameObject& board, Team team, int number) {
    const std::string& colour = InfoOf(team).word;
    // The tanks of a team all start on the same yard spot; the number sets them apart in name and
    // order.
    GameObject& tank =
        AddAt(board, fmt::format("{}Character{}", colour, number), InCornerOf(team, kYardSpot));
    tank.tag = "Player";
    tank.transform.scale = Vec2(kTankScale);
    // In the order of a stack, so that each of its tanks shows an edge.
    tank.Add<SortingGroup>(Sorting{.order = kTankOrder + static_cast<int>(team) * kTanksPerTeam + number});
    tank.Add<Collider>(kTankReach, "Tank:" + tank.name);
    // Body 0 and turret 1 count within the tank's own group, so the turret covers its body but not
    // a tank with a higher order.
    AddRig(tank, "Body", "tanks/tank_body", {}, 0, colour).Add<playerAnimationScript>();
    tank.Add<PlayerScript>().CommonShoot = AddRig(tank, "Turret", "tanks/tank_turret", {}, 1, colour);
}

GameObject& AddGarage(GameObject& board, Team team) {
    // The garage shares its spot with the team's waiting tanks. Order 50 draws it over them, as
    // the orders of the tanks start at 11.
    GameObject& garage = AddRig(board, NameOf(team) + "HomeAnim", "tanks/garage", InCornerOf(team, kYardSpot),
                                kGarageOrder, InfoOf(team).word);
    garage.transform.rotation = InfoOf(team).yardDegrees;
    auto& spawn = garage.Add<TankSpawnAnimation>(team);
    for (int i = 0; i < kTanksPerTeam; ++i) {
        // One lamp for each tank, in the garage's own units so that they turn with it: x is -3.69,
        // then -3.21, then -2.73.
        const Vec2 socket{-3.69f + 0.48f * static_cast<float>(i), 0};
        spawn.lamps.emplace_back(AddSprite(garage, "Lamp", "tanks/garage#lamp1", socket, kGarageOrder + 1));
    }
    return garage;
}

GameObject& AddFinishHome(GameObject& board, Team team) {
    GameObject& home = AddRig(board, "checkpoint_" + NameOf(team), "tanks/finish_home",
                              InCornerOf(team, kFinishSpot), 0, InfoOf(team).word);
    home.transform.rotation = InfoOf(team).yardDegrees;
    home.Add<TankHomeStop>();
    return home;
}

// Beside the team's corner, with its dice bay towards the middle. Returns the bay's place.
Vec2 AddSeat(GameObject& board, Team team) {
    const std::string& colour = InfoOf(team).word;
    // The signs of the corner: (-1, -1), (-1, 1), (1, 1) and (1, -1) for team values 0 to 3.
    // Multiplied in, they put the seat 5.15 and the bay 3.81 from the middle line on the team's
    // own side.
    const Vec2 corner = InCornerOf(team, {-1, -1});
    GameObject& seat = AddAt(board, NameOf(team) + "_indicator", corner * Vec2(5.15f, 9.35f));
    // Seats on the right get -1 and are mirrored, so that one layout serves both sides.
    seat.transform.scale.x = -corner.x;
    AddRig(seat, "GameObject", "tanks/turn_plate", {}, 0, colour);
    AddRig(seat, "Hint", "tanks/roll_hint").Add<RollHint>(team);
    AddRig(seat, "Portrait", "tanks/hero", {-1.3f, -0.82f}, 1, colour).transform.scale = Vec2(0.54f);

    const Vec2 bay = corner * Vec2(3.81f, 9.35f);
    // A child of the board and not of the seat, so the mirroring does not reach it.
    AddSprite(board, "Dice_" + NameOf(team), "tanks/resting_dice@" + colour, bay, 1);
    return bay;
}

void AddDice(GameObject& board) {
    GameObject& dice = AddRig(board, "Dice", "tanks/dice", {}, kFlagOrder);
    dice.Add<Collider>(Vec2(3, 2.8f), "Dice");
    dice.Add<DiceController>();
}

GameObject& AddBlast(GameObject& board, Team team) {
    const std::string& colour = InfoOf(team).word;
    GameObject& blast = AddRig(board, colour + "Blast", "tanks/blast", {}, kShotOrder + 2, colour);
    blast.Add<BlastAnimation>().blast = blast.AddChild("blast");
    blast.SetActive(false);
    return blast;
}

GameObject& AddSparks(GameObject& board) {
    // The sparks wait for a call to play, as playOnEnable is off. Their order is one above the
    // blast's.
    GameObject& sparks = board.AddChild("Explosion_Tank");
    sparks
        .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("tanks/spark")},
                                              .burst = 16,
                                              .life = {0.45f, 0.8f},
                                              .speed = {500, 1100},
                                              .scale = {0.6f, 1.2f},
                                              .drag = 3,
                                              .playOnEnable = false})
        .sorting.order = kShotOrder + 3;
    return sparks;
}

GameObject& AddDarkness(GameObject& board) {
    GameObject& darkness = board.AddChild("BlackScreen");
    darkness.transform.size = {60, 60};
    // Order 200 lies between the flags and dice at 110 and the shot effects from 210, so the board
    // darkens while the shot stays bright.
    darkness.Add<Image>(Color::Hex(0x120d2e, 0.45f)).sorting.order = kDarknessOrder;
    return darkness;
}

void AddTeam(GameObject& board, Team team, GameVariables& game) {
    for (int number = 1; number <= kTanksPerTeam; ++number) AddTank(board, team, number);
    game.GarageOf(team) = AddGarage(board, team);
    game.FlagOf(team) = AddRig(board, NameOf(team) + "_Flag", "tanks/flag", InCornerOf(team, kFlagSpot),
                               kFlagOrder, InfoOf(team).word);
    // Appended in the order of kAllTeams, so a position in this list follows that order.
    game.allBlastObjects.emplace_back(AddBlast(board, team));
    board.Get<TankHomeReach>()->HomeOf(team) = AddFinishHome(board, team);
    const Vec2 bay = AddSeat(board, team);
    // Where the dice goes and comes from in a game named "2Player".
    if (team == Team::Green) AddAt(board, "Dice_idle", bay);
}

}  // namespace

GameObject& AddRig(GameObject& parent, std::string name, const std::string& rig, Vec2 position, int order,
                   std::string palette) {
    GameObject& object = AddAt(parent, std::move(name), position);
    object.Add<Animator>(rig, std::move(palette)).sorting.order = order;
    return object;
}

GameObject& AddSprite(GameObject& parent, std::string name, const std::string& picture, Vec2 position,
                      int order) {
    GameObject& object = AddAt(parent, std::move(name), position);
    object.Add<SpriteRenderer>(Sprite(picture), Sorting{.order = order});
    return object;
}

void BuildBoard(Scene& scene, GameVariables& game) {
    GameObject& board = scene.AddObject(kBoardObjectName);
    board.transform.size = kContainerSize;
    board.Add<TankHomeReach>();
    AddSprite(board, "Island", "tanks/island", {}, kGroundOrder);
    AddSprite(board, "Board", "tanks/board", {}, kGroundOrder + 1);
    AddSquares(board);
    for (Team team : kAllTeams) AddTeam(board, team, game);
    AddDice(board);

    // The dust at -9 lies over the glows and still under the tanks.
    game.Smoke = AddRig(board, "Smoke", "tanks/dust", {}, kGlowOrder + 1);
    game.ShootCounter = AddRig(board, "ShootCounter", "tanks/marker", {}, kShotOrder);
    game.Bullet = AddSprite(board, "Bullet", "tanks/bullet", {}, kShotOrder + 1);
    game.Explosion_Tank = AddSparks(board);
    game.BlackScreen = AddDarkness(board);
}

void RegisterBoardTemplates() {
    for (Team team : kAllTeams) {
        // The team is captured by value, because the builder may run after this loop has ended.
        Templates().Register(NameOf(team) + "_Indicator", [team](GameObject& marker) {
            marker.tag = "Indicator";
            marker.Add<Animator>("tanks/choice", InfoOf(team).word).sorting.order = kFlagOrder;
        });
        Templates().Register(NameOf(team) + "_Glow", [team](GameObject& glow) {
            // At -10 a glow lies under the tanks, while the choice marker lies over them at 110.
            glow.Add<Animator>("tanks/glow", InfoOf(team).word).sorting.order = kGlowOrder;
        });
    }
}

}  // namespace pellamora::Brastow
