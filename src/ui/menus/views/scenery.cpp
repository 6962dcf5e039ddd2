/*
 * Supplies the sky, titles, characters, board pictures and loading cover that the screens are put
 * together from. Character builds on Animated and SkyPage on Cloud, whose Drift moves it. The
 * helpers add children in drawing order, the later over the earlier, and return the part that a
 * caller may go on to adjust.
 */
#include "ui/menus/views/scenery.h"

#include "engine/platform/platform.h"
#include "ui/menus/views/board_catalogue.h"

namespace pellamora::menus {

using namespace kit;

namespace {

/// Carries a cloud across the screen and round again. It goes by the clock, so the sky does not jump from
/// one screen to the next.
class Drift final : public Component {
public:
    Drift(float periodSeconds, float phase) : period_(periodSeconds), phase_(phase) {}

protected:
    // Puts the cloud in its place before the first update.
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override {
        const auto share = static_cast<float>(std::fmod(Time().RealNow() / period_ + phase_, 1));
        // The span is the canvas plus the cloud, so the cloud is just out of sight at both ends
        // and its jump back goes unseen. With a canvas of 1080 and a cloud of 300, x runs from
        // -690 to 690.
        Object().transform.position.x = (share - 0.5f) * (Platform().CanvasSize().x + Object().Size().x);
    }

private:
    float period_;
    float phase_;
};

void Cloud(GameObject& sky, float y, float width, float periodSeconds, float phase) {
    Image& cloud = Picture(sky, "menus/cloud", At(kCentre, {0, y}, {width, width / 2}));
    cloud.smooth = true;
    cloud.Object().Add<Drift>(periodSeconds, phase);
}

}  // namespace

GameObject& Stage(GameObject& screen) {
    return Box(screen, "Stage", Sized(PlatformState::kDesignSize));
}

ClipPlayer& Animated(GameObject& parent, const std::string& rig, std::string_view clip, Vec2 offset,
                     float scale, std::string_view palette) {
    GameObject& object = Box(parent, rig, At(kCentre, offset));
    object.transform.scale = Vec2(scale);
    auto& player = object.Add<ClipPlayer>(rig, std::string(palette));
    player.Play(clip);
    return player;
}

ClipPlayer& Character(GameObject& parent, std::string_view theme, AvatarColor color, std::string_view clip,
                      Vec2 feet, float scale, bool mirrored) {
    ClipPlayer& player =
        Animated(parent, fmt::format("characters/{}", theme), clip, feet, scale, PaletteOf(color));
    // Neighbours that moved in step would look like clockwork.
    player.rateScale = CosmeticRng().Range(0.75f, 1.0f);
    // Multiplied, not set, to keep the scale that Animated gave.
    if (mirrored) player.Object().transform.scale.x *= -1;
    return player;
}

void SkyPage(GameObject& root) {
    Page(root, "menus/meadow");
    // This cloud's lower edge is at 1005, so it shows on canvases taller than 2010. The differing
    // periods keep the clouds from crossing as one group.
    Cloud(root, 1080, 300, 95, 0.7f);
    Cloud(root, 830, 340, 80, 0.15f);
    Cloud(root, 560, 220, 120, 0.8f);
    Cloud(root, 230, 280, 100, 0.1f);
}

Text& PageTitle(GameObject& screen, std::string title, const Hue& hue) {
    return Ribbon(screen, std::move(title), At(kTop, {0, -120}, {700, 150}), hue);
}

GameObject& BoardPicture(GameObject& parent, std::string_view mapName, const Transform& place,
                         const Hue& frame) {
    // LockOverlay finds this box by its name and slips in at index 2, so picture and frame must
    // stay the first two children.
    GameObject& box = Box(parent, "BoardPicture", place);
    // The preview has square corners, which the frame covers.
    Picture(box, "previews/" + ThemeOf(mapName).MapName(), Fill(8)).fit = Image::Fit::Stretch;
    Shape(box, "Frame", Fill(), shapes::Ring(frame.outline, 20, 12));
    if (const std::string_view emblem = VariantOf(mapName).emblem; !emblem.empty()) {
        // Reads the height from place, which must therefore carry a real size. At 334.8 the side
        // is about 187, and the emblem juts out about 15 past the corner.
        const float side = place.size.y * 0.56f;
        Picture(box, fmt::format("menus/emblems#{}", emblem),
                At(kTopLeft, Vec2(0.42f, -0.42f) * side, Vec2(side)));
    }
    return box;
}

// Lies over what the screen already holds, so add it last.
GameObject& LoadingVeil(GameObject& screen) {
    GameObject& veil = Box(screen, "Loading", Fill());
    veil.Add<Image>(kDim);
    veil.Add<PointerTarget>();
    Animated(veil, "menus/die", "Tumble", {0, 20});
    Label(veil, Tr("Loading…"), At(kCentre, {0, -130}, {800, 120}), Outlined(64));
    veil.SetActive(false);
    return veil;
}

}  // namespace pellamora::menus
