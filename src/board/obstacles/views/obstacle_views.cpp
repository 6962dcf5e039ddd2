/*
 * Turns the definition of an obstacle into pictures, sound and game logic under a group object of
 * its own. BuildObstacle wraps its arguments in a Site, and Build picks a builder by the
 * obstacle's kind. The builder places rigs and drawings, adds the component that holds the rules,
 * and hooks effects to its arrival event. Positions are given in world units, which works because
 * the parents they hang on stay at the origin. The gate takes a shorter path through AddRig.
 */
#include "board/obstacles/views/obstacle_views.h"

#include "board/map/map.h"
#include "board/obstacles/extra_turn.h"
#include "board/obstacles/gate.h"
#include "board/obstacles/ladder.h"
#include "board/obstacles/rides.h"
#include "board/obstacles/snake.h"
#include "board/obstacles/traps.h"
#include "board/obstacles/views/avatars.h"
#include "board/obstacles/views/drawings.h"
#include "board/obstacles/views/ride_view.h"
#include "board/obstacles/views/snake_view.h"
#include "board/obstacles/views/spotlight.h"
#include "core/sorting_layers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"

namespace pellamora {
namespace {

// From back to front. All lie under the cell numbers and the pieces.
constexpr Sorting kTrail{layer::Character, -300};
constexpr Sorting kLadder{layer::Character, -280};
constexpr Sorting kSnakeBody{layer::Character, -260};
constexpr Sorting kCable{layer::Character, -200};
// A rider sorts one step before or behind this, at -149 or -151, so keep those two orders free.
constexpr Sorting kStanding{layer::Character, -150};
// The head lies over its own body and over standing rigs. Spotlight lifts it further, to -60,
// while it acts.
constexpr Sorting kSnakeHead{layer::Character, -110};

/// What has no rider to fit is shown a little larger than the characters, to fill its cell.
constexpr float kFixtureScale = 0.6f;

/// One obstacle of one board, with the object that holds all its pictures.
struct Site {
    GameObject& group;
    const ObstacleDefinition& obstacle;
    const BoardDefinition& board;
    // Both ends are computed from the members above, so they must stay declared after `obstacle`
    // and `board`.
    Vec2 from = board.cells.at(obstacle.from);
    Vec2 to = board.cells.at(obstacle.to);

    DataNode Look() const {
        // Loaded on the first call and then shared by the obstacles of later boards too.
        static const DataNode looks = DataNode::Load("obstacles/looks.toml");
        return looks[obstacle.look];
    }
    std::string Kit(std::string_view folder) const {
        return assets::Read(fmt::format("art/obstacles/{}/{}.svg", folder, obstacle.look));
    }
};

// The builders fill this by position, so a new field belongs at the end, with a default.
struct Vehicle {
    std::string rig;
    std::string sound;
    float seconds;
    /// Of the middle of the route, over the straight line.
    float rise = 0;
    bool riderInFront = false;
};

// `at` is relative to the parent. It equals the world position for as long as the parent is
// neither moved nor scaled.
GameObject& Place(GameObject& parent, std::string name, Vec2 at, float scale = kCastScale) {
    GameObject& object = parent.AddChild(std::move(name));
    object.transform.position = Vec3(at, 0);
    object.transform.scale = Vec2(scale);
    return object;
}

GameObject& AddPicture(GameObject& parent, std::string_view picture, Vec2 at, Sorting sorting) {
    GameObject& object = Place(parent, "Picture", at);
    object.Add<SpriteRenderer>(Sprite(picture), sorting);
    return object;
}

// A drawing is composed for the real distance between its cells, so it is placed at scale 1 and
// not at kCastScale.
GameObject& AddDrawing(GameObject& parent, Drawing drawing, Sorting sorting, std::string_view palette = {}) {
    GameObject& object = Place(parent, "Drawing", drawing.centre, 1);
    object.Add<SpriteRenderer>(Sprite::FromSvg(std::move(drawing.svg), palette), sorting);
    return object;
}

// `rig` serves as the object's name and as the path below "obstacles/".
template <class Runner>
Runner& AddRig(GameObject& parent, const std::string& rig, Vec2 at, Sorting sorting = kStanding) {
    auto& runner = Place(parent, rig, at).template Add<Runner>("obstacles/" + rig);
    runner.sorting = sorting;
    return runner;
}

// AddRig must set the sorting before Spotlight is added, because Spotlight takes the order it
// finds then as the resting one.
template <class Runner>
Runner& AddFixture(const Site& site, const std::string& rig) {
    auto& runner = AddRig<Runner>(site.group, rig, site.from);
    runner.Object().transform.scale = Vec2(kFixtureScale);
    runner.Object().template Add<Spotlight>(runner, "idle");
    return runner;
}

/// Adds the obstacle, with its sound, to the object of the rig that shows it.
template <class Kind, class... More>
Kind& Equip(const Site& site, Rig& rig, const std::string& sound, More&... more) {
    rig.Object().Add<AudioSource>(AudioClip("obstacles/" + sound));
    // The obstacle shares its object with the rig, so callers can reach the rig's transform
    // through the obstacle. `more` goes to the constructor of Kind after the two cells.
    return rig.Object().Add<Kind>(site.obstacle.from, site.obstacle.to, more...);
}

/// Dots that lead to a ring on the end cell: blue for a gain and red for a loss.
GameObject& AddTrail(const Site& site, const Curve& route) {
    constexpr float kClearance = 0.72f;
    constexpr float kSpacing = 0.36f;
    // A ride from cell 12 to cell 5 gets "obstacles/marks#target@red" as its ring.
    const auto mark = [&](std::string_view id) {
        return fmt::format("obstacles/marks#{}@{}", id,
                           site.obstacle.to > site.obstacle.from ? "blue" : "red");
    };
    GameObject& trail = site.group.AddChild("Trail");
    AddPicture(trail, mark("target"), site.to, kTrail);
    int count = 0;
    // Marks are laid backwards from the end, so the one nearest the ring is an arrow, as is every
    // third after it. A route of length 3 gets marks at 2.28, 1.92, 1.56, 1.20 and 0.84, with
    // arrows at 2.28 and 1.20. A route shorter than twice the clearance gets the ring alone, which
    // also keeps a length of zero out of the division.
    for (float distance = route.Length() - kClearance; distance > kClearance; distance -= kSpacing) {
        const float along = distance / route.Length();
        const bool arrow = count++ % 3 == 0;
        GameObject& step = AddPicture(trail, mark(arrow ? "arrow" : "dot"), route.At(along), kTrail);
        if (arrow) step.transform.rotation = route.HeadingAt(along);
    }
    return trail;
}

// The callback keeps the pointer and not the text, so `trigger` must be a literal or live as long
// as the subscription.
void TriggerOnArrival(Obstacle& obstacle, Animator& animator, const char* trigger) {
    obstacle.pieceArrived.Subscribe(animator, [&animator, trigger] { animator.SetTrigger(trigger); });
}

/// A trap moves the piece in one step, which smoke covers.
void AddSmoke(const Site& site, Obstacle& trap, Vec2 at) {
    TriggerOnArrival(trap, AddRig<Animator>(site.group, "puff", at, {layer::Effects}), "Puff");
}

void DressTrap(const Site& site, Obstacle& trap) {
    // The arch rises by a quarter of the horizontal distance: 1 for cells 4 apart. Straight above
    // one another, they get a straight trail.
    AddTrail(site, Curve::Arch(site.from, site.to, 0.25f * std::abs(site.to.x - site.from.x)));
    AddSmoke(site, trap, site.to);
}

// `name` is at once the rig, the object and the sound. The rig's "Strike" is set off by the
// arrival event.
template <class Kind>
void BuildInstantTrap(const Site& site, const std::string& name) {
    auto& animator = AddFixture<Animator>(site, name);
    Obstacle& trap = Equip<Kind>(site, animator, name);
    TriggerOnArrival(trap, animator, "Strike");
    DressTrap(site, trap);
}

// Unlike BuildInstantTrap, this hooks no animation to the arrival.
template <class Kind>
Kind& BuildClipObstacle(const Site& site, const std::string& name) {
    return Equip<Kind>(site, AddFixture<ClipPlayer>(site, name), name);
}

// Mirrors a rig whose end cell lies to the left, turning a scale of 0.6 into -0.6. Call it after
// the scale is set, since setting it again would undo the mirroring.
void FaceTheEnd(const Site& site, GameObject& object) {
    if (site.to.x < site.from.x) object.transform.scale.x *= -1;
}

void BuildScorpion(const Site& site) {
    Obstacle& scorpion = BuildClipObstacle<Scorpion>(site, "scorpion");
    FaceTheEnd(site, scorpion.Object());
    DressTrap(site, scorpion);
}

void BuildStepDown(const Site& site) {
    Obstacle& trapdoor = BuildClipObstacle<PowerStepDown>(site, "step_down");
    DressTrap(site, trapdoor);
    // DressTrap has put smoke on the end cell. This adds a second puff where the piece vanishes.
    AddSmoke(site, trapdoor, site.from);
}

void BuildSnake(const Site& site) {
    const std::vector<DataNode> skins = site.Look()["snakes"].Items();
    // This check must stay ahead of the modulo below, which would divide by zero on an empty list.
    if (skins.empty()) site.Look()["snakes"].Fail("must name a palette");
    const std::string skin = "snakes/" + skins[site.obstacle.skin % skins.size()].Text();
    // The skin number picks both palette and sway. With three palettes, skin 5 takes the one at
    // index 2 and, being odd, sways by -0.3.
    const float sway = site.obstacle.skin % 2 == 0 ? 0.3f : -0.3f;
    // The same curve shapes the body and later guides the bulge, which keeps the bulge inside the
    // drawing.
    const Curve spine = Curve::Winding(site.from + Vec2(0, 0.22f), site.to, sway, site.obstacle.bend);

    AddDrawing(site.group, DrawSnakeBody(spine, site.Kit("snakes")), kSnakeBody, skin);
    const std::string bulgePicture = fmt::format("obstacles/snakes/{}#bulge@{}", site.obstacle.look, skin);
    GameObject& bulge = AddPicture(site.group, bulgePicture, site.from, kSnakeBody);
    // Hidden until SnakeView finds a meal in the head's "Swallow" clip.
    bulge.SetActive(false);
    auto& head = AddRig<Animator>(site.group, "snakes/" + site.obstacle.look, site.from, kSnakeHead);
    head.Object().transform.scale = Vec2(0.68f);
    head.SetPalettes(skin);
    head.Object().Add<Spotlight>(head, "Idle");

    // The tag, the Snake and its view sit on the group and not on the head, whose object carries
    // just the rig and its Spotlight.
    site.group.tag = Map::kSnakeTag;
    site.group.Add<Snake>(site.obstacle.from, site.obstacle.to, head);
    site.group.Add<SnakeView>(spine, head, bulge);
}

void BuildLadder(const Site& site) {
    // A ladder has no rig, so its component goes straight onto the drawing's object.
    AddDrawing(site.group, DrawLadder(site.from, site.to, site.Kit("ladders")), kLadder)
        .Add<Ladder>(site.obstacle.from, site.obstacle.to);
}

GameObject& AddCableway(const Site& site, const Vehicle& car) {
    constexpr Vec2 kMastTop{0, 2.7f * kCastScale};
    GameObject& line = site.group.AddChild("Cableway");
    // The cable takes the same rise as the car's route, moved up to the mast tops, so that both
    // bend alike.
    AddDrawing(line, DrawCable(Curve::Arch(site.from + kMastTop, site.to + kMastTop, car.rise)), kCable);
    for (const Vec2& end : {site.from, site.to})
        AddPicture(line, "obstacles/pylon", end + Vec2(0, 1.4f * kCastScale), kCable);
    return line;
}

template <class Kind, class... More>
void BuildRide(const Site& site, const Vehicle& vehicle, More&... more) {
    const Curve route = Curve::Arch(site.from, site.to, vehicle.rise);
    auto& clip = AddRig<ClipPlayer>(site.group, vehicle.rig, site.from);
    // Ride clips are one second long, so this also makes the camera's pan last as long as the ride.
    clip.rateScale = 1 / vehicle.seconds;
    FaceTheEnd(site, clip.Object());

    // The seat is a joint at the rider's waist.
    GameObject& figure = Place(clip.Object().AddChild("Seat"), "Rider", {0, -1}, 1);
    // Hidden until RideView sees a ride begin.
    figure.SetActive(false);
    auto& rider = figure.Add<Animator>(CharacterRigOf(site.board.mapName));
    rider.sorting = {kStanding.layer, kStanding.order + (vehicle.riderInFront ? 1 : -1)};

    Equip<Kind>(site, clip, vehicle.sound, more...);
    // The cable car has its cable and pylons to show the way, and other rides have the dotted
    // trail. Either one is handed to RideView, which shows and hides it.
    GameObject& signs = std::is_same_v<Kind, CableCar> ? AddCableway(site, vehicle) : AddTrail(site, route);
    clip.Object().Add<RideView>(route, clip, rider, signs);
}

// The theme chooses the rig, the rise and the rider's place, while the sound and the 2.5 seconds
// are the same for all themes.
void BuildThemedRide(const Site& site) {
    const DataNode ride = site.Look()["ride"];
    BuildRide<OtherObstacles>(
        site, {ride["rig"].Text(), "ride", 2.5f, ride["rise"].Float(), ride["riderInFront"].BoolOr(false)});
}

void Build(const Site& site) {
    // There is no default, so a kind without a case here would leave its group empty.
    switch (site.obstacle.kind) {
        case ObstacleKind::Snake: return BuildSnake(site);
        case ObstacleKind::Ladder: return BuildLadder(site);
        case ObstacleKind::Lava: return BuildInstantTrap<Lava>(site, "lava");
        case ObstacleKind::Spike: return BuildInstantTrap<Spike>(site, "spike");
        case ObstacleKind::Scorpion: return BuildScorpion(site);
        case ObstacleKind::StepDown: return BuildStepDown(site);
        case ObstacleKind::ExtraTurn: BuildClipObstacle<ExtraTurn>(site, "extra_turn"); return;
        // The board is a fixture that stays on the cell and is passed to Spring. The "spring" rig
        // is a second object, which makes the journey.
        case ObstacleKind::Spring:
            return BuildRide<Spring>(site, {"spring", "spring", 1.6f, 1.6f},
                                     AddFixture<ClipPlayer>(site, "spring_board"));
        case ObstacleKind::JetPack:
            return BuildRide<JetPack>(site, {"jet_pack", "jet_pack", 2.5f, 1.2f, true});
        case ObstacleKind::CableCar:
            // The negative rise lets the route, and with it the cable, sag by 0.2 in the middle.
            return BuildRide<CableCar>(site, {"cable_car", "cable_car", 2.7f, -0.2f});
        case ObstacleKind::Ride: return BuildThemedRide(site);
    }
}

}  // namespace

void BuildObstacle(GameObject& parent, const ObstacleDefinition& obstacle, const BoardDefinition& board) {
    parent.AddChild(fmt::format("Obstacle {}", obstacle.from), [&](GameObject& group) {
        // The Site is a temporary full of references, so nothing that a builder leaves in the
        // scene may hold on to it.
        Build({group, obstacle, board});
    });
}

void BuildGate(GameObject& parent, const BoardDefinition& board) {
    if (!board.gate) return;
    parent.AddChild("Gate", [&](GameObject& gate) {
        // `board.gate` is the position of the gate, and the theme names its rig.
        gate.Add<Gate>(AddRig<ClipPlayer>(gate, "gates/" + board.look.theme, *board.gate));
    });
}

}  // namespace pellamora
