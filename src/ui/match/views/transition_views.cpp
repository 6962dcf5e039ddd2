#include "core/locator.h"
#include "ui/kit/widgets.h"
#include "ui/match/match_theme.h"
#include "ui/match/transition_ui.h"
#include "ui/match/transition_ui1.h"
#include "ui/match/views/match_views.h"

namespace pellamora {
namespace {

using namespace kit;

/// Over the panels, which are made while the screen is up.
constexpr Sorting kOverHud{layer::Hud, 8};
constexpr Vec2 kBackdropSize{1440, 2520};

/// Fills a bar that has no real progress to show: quickly at first, and never quite to the end.
class CreepingBar final : public Component {
    void OnUpdate() override {
        seconds_ += Time().Delta();
        Object().Get<Image>()->fillAmount = 1 - std::exp(-seconds_ / 6);
    }

    float seconds_ = 0;
};

/// The board's character in all four colours, waving.
void AddLineUp(GameObject& cover) {
    const std::string rig = "characters/" + CharacterOn(Locator::GameSettings->MapToLoad);
    Shape(cover, "Stand", At(kCentre, {0, -392}, {1010, 96}), shapes::Plate(kYellow, 48));
    for (const AvatarColor color : kAvatarColors) {
        const auto place = static_cast<float>(color);
        GameObject& figure = Box(cover, std::string(NameOf(color)), At(kCentre, {place * 240 - 360, -372}));
        auto& character = figure.Add<ClipPlayer>(rig, std::string(PaletteOf(color)));
        character.rateScale = 0.85f + place * 0.1f;
        character.Play("Wave");
    }
}

Image& AddCover(GameObject& root) {
    Image& cover = Picture(root, "match/cover", Sized(kBackdropSize));
    Ribbon(cover.Object(), Tr("Get ready!"), At(kCentre, {0, 470}, {900, 220}), kOrange);
    Picture(cover.Object(), "match/six", At(kCentre, {0, 150}, {300, 300}))
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {0, 22}}, 1.0f);
    AddLineUp(cover.Object());
    return cover;
}

ClipPlayer& AddClip(GameObject& root) {
    auto& clip = Box(root, "Snakes", Sized({})).Add<ClipPlayer>("match/transition");
    clip.autoPlay = false;
    clip.loopMode = ClipPlayer::LoopMode::Once;
    return clip;
}

void BuildTransition(GameObject& root) {
    root.Add<Canvas>(kOverHud);
    root.Add<PointerTarget>();
    auto& screen = root.Add<TransitionUi>();
    screen.image = AddCover(root);
    screen.ctrl = AddClip(root);
}

TransitionUi1::Seat AddSeat(GameObject& grid) {
    GameObject& slot = Shape(grid, "Slot", Sized({420, 420}), shapes::Plate(kNight, 60)).Object();
    GameObject& frame = Picture(slot, "match/seat", At(kTop, {0, -166}, {276, 276})).Object();
    auto& avatar = Box(frame, "Avatar", Fill()).Add<Image>();
    const Transform nameplace = At(kBottom, {0, 70}, {360, 80});
    Label(slot, Tr("Searching…"), nameplace, {.size = 34, .color = kPurple.light})
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {0, 4}}, 1.2f);
    GameObject& plate = Shape(slot, "NamePanel", nameplace, shapes::Plate(kCream, 40)).Object();
    Label(plate, "", Inset(22, 2, 22, 8), {.size = 40, .color = kInk});
    for (GameObject* hidden : {&avatar.Object(), &plate}) {
        hidden->SetActive(false);
        hidden->Add<PopIn>();
    }
    return {slot, avatar, plate};
}

void BuildSearch(GameObject& root) {
    root.Add<Canvas>(kOverHud);
    root.Add<PointerTarget>();
    auto& screen = root.Add<TransitionUi1>();

    screen.bg = Picture(root, "match/cover", Sized(kBackdropSize)).Object();
    Ribbon(*screen.bg, Tr("Finding players"), At(kCentre, {0, 750}, {960, 190}), kOrange);
    Picture(*screen.bg, "match/globe", At(kCentre, {0, 480}, {320, 320}));
    GameObject& orbit = Box(*screen.bg, "Orbit", At(kCentre, {30, 450}));
    orbit.Add<Sway>(Sway::Reach{.offset = {60, 0}}, 2.4f);
    Picture(orbit, "match/magnifier", Sized({190, 190}))
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {0, 44}}, 2.4f, 0.25f);

    screen.container = Grid(root, "Seats", At(kCentre, {0, -150}, {880, 880}), 2, 40);
    for (TransitionUi1::Seat& seat : screen.seats) seat = AddSeat(*screen.container);

    GameObject& fill = ProgressBar(root, "LoadBar", At(kCentre, {0, -690}, {760, 60})).Object();
    fill.Add<CreepingBar>();
    screen.loadbar = fill.Parent();

    screen.image = AddCover(root);
    screen.ctrl = AddClip(root);
}

}  // namespace

void RegisterTransitionScreens() {
    Templates().Register("UI/Screens/Transition", BuildTransition);
    Templates().Register("UI/Screens/Transition1", BuildSearch);
}

}  // namespace pellamora
