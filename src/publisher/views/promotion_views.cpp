/*
 * Builds the views that promote other games: a popup for one game, a canvas for more, a bar of
 * icons and the home screen's built-in icons. Icons are made in two steps, first an empty holder
 * from AddPictureButton and then its content from SetPictureButton, which may be repeated when the
 * picture changes. The popup and the canvas are registered as templates and built when asked for,
 * whereas the other views are built or filled directly by their callers.
 */
#include "publisher/views/promotion_views.h"

#include "core/app_settings.h"
#include "engine/platform/platform.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/promotion/morvex_more_apps.h"
#include "publisher/views/pieces.h"
#include "ui/home/home_screen.h"

namespace pellamora::publisher {
namespace {

using namespace kit;
using WendralPlugin::MoreAppsCanvasOld;

/// Any colour can be laid over it.
constexpr Hue kUnpainted = MakeHue(0xffffff, 0xe4e4e4, 0xb4b4b4, 0x5a5a5a);

void BuildPromotionPopup(GameObject& root) {
    using View = MorvexmoreAppsBtnClickEvent;
    auto& view = root.Add<View>();
    GameObject& panel = Dialog(root, Tr("More of our games"), {940, 1290}, kPink);
    // Picture, description and button text start empty; the view gets handles to them and so can
    // fill them later.
    view.mainDisplayImage = FramedPicture(panel, {}, At(kTop, {0, -452}, {824, 624}), kNight);
    view.shortDescText = Label(panel, "", At(kBottom, {0, 385}, {800, 230}), Ink(46));

    Button& install =
        BareButton(panel, "Install", At(kBottom, {0, 160}, {640, 170})).OnClick(&View::openAppLink);
    // InstallButton is the plate painted on the button's face, not the button itself. Its colour
    // tints the near-white plate, and stays green until something else sets it.
    view.InstallButton = Shape(*install.face, "Paint", Fill(), shapes::Plate(kUnpainted, 60));
    view.InstallButton->color = kGreen.main;
    view.InstallButtonText = Label(*install.face, "", Inset(40, 8, 40, 20), {.size = 68});
    CloseButton(panel, "ClosePromotion", At(kTopRight, {-20, -20})).OnClick(&View::removepopUp);
}

void BuildMoreAppsCanvas(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Screen, 1});
    root.Add<MoreAppsCanvasOld>();
}

}  // namespace

GameObject& AddPictureButton(GameObject& parent, const std::string& id) {
    GameObject& holder = parent.AddChild(id);
    // Both parts stay off until SetPictureButton gives them a picture, so an unfilled holder
    // neither draws an empty image nor takes taps.
    holder.Add<Image>().SetEnabled(false);
    holder.Add<Button>(id).SetEnabled(false);
    return holder;
}

void SetPictureButton(GameObject& holder, const Sprite& picture, std::function<void()> action) {
    // Both components are used without a check, so `holder` must come from AddPictureButton or be
    // built like it.
    Image& image = *holder.Get<Image>();
    Button& button = *holder.Get<Button>();
    image.sprite = picture;
    image.SetEnabled(static_cast<bool>(picture));
    button.SetEnabled(static_cast<bool>(picture));
    // Earlier actions are dropped first, so a holder that is filled again does not run the old one
    // along with the new. Without a picture the list stays empty and `action` is discarded.
    button.clicked = {};
    if (picture) button.OnClick(std::move(action));
}

void PlaceMoreAppsButton(GameObject& button, std::string_view align, float scale) {
    struct Corner {
        Vec2 anchor;
        Vec2 pivot;
    };
    // "bottomright" is the publisher's word for the left edge, clear of the banner.
    static const std::map<std::string_view, Corner> corners{{"bottomright", {kBottomLeft, {0, -0.8f}}},
                                                            {"topright", {kTopRight, kTopRight}},
                                                            {"bottomleft", {kBottomLeft, kBottomLeft}},
                                                            {"topleft", {kTopLeft, kTopLeft}}};
    Transform& place = button.transform;
    // An unknown word keeps the anchors and pivot the button already has; position and size are
    // set all the same.
    if (const auto corner = corners.find(align); corner != corners.end()) {
        place.anchorMin = place.anchorMax = corner->second.anchor;
        place.pivot = corner->second.pivot;
    }
    place.position = {};
    // Both sides come from the canvas height, which keeps the shape at 0.52 to 0.72. With a scale
    // of 0.1 and a height of 1920 the button is about 100 x 138, and the pivot of -0.8 lifts
    // "bottomright" about 111 off the bottom edge.
    place.size = Vec2{0.52f, 0.72f} * scale * Platform().CanvasSize().y;
}

void BuildBottomBar(GameObject& canvas, const std::vector<BarIcon>& icons) {
    const float width = Platform().CanvasSize().x;
    // On a canvas 1080 wide, `left` is 101, `gap` is 8 and the bar measures 378 x 90. The first
    // 101 are kept free of icons.
    const float left = std::floor(0.3f * width / 3.2f);
    const float gap = std::floor(0.3f * width / 40);
    const Vec2 size{0.35f * width, 0.25f * width / 3};
    GameObject& bar = Box(
        canvas, "Background",
        {.position = {0, 10, 0}, .anchorMin = kBottom, .anchorMax = kBottom, .pivot = kBottom, .size = size});
    bar.Add<Image>(Sprite("publisher/panel_moreApps"), Image::Fit::Stretch).color = kWhite.WithAlpha(0.5f);

    // Each icon gets an equal share of what remains. Three icons in the example have a pitch of
    // (378 - 101) / 3 = 92.3 and are 84.3 wide: the first spans 101 to 185.3, the next starts at
    // 193.3 and the last ends at 370, one gap before the edge. With no icons the loop does not run
    // and the pitch goes unused.
    const float pitch = (size.x - left) / static_cast<float>(icons.size());
    for (std::size_t index = 0; index < icons.size(); ++index) {
        GameObject& holder = AddPictureButton(bar, fmt::format("MoreAppsBottom_{}", index));
        const float middle = left + pitch * (static_cast<float>(index) + 0.5f) - gap / 2;
        holder.transform = At(kLeft, {middle, 0}, {pitch - gap, size.y - 2 * gap});
        SetPictureButton(holder, icons[index].picture, icons[index].action);
    }
}

void FillBuiltInIcons(GameObject& otherApps) {
    // Their links are off once downloaded icons have been shown.
    const bool live = !WendralPlugin::MoreAppsThumb::DefaultThumb;
    const std::vector<DataNode> apps = AppSettings()["promotion"]["built_in"].Items();
    for (int index = 0; index < otherApps.ChildCount(); ++index) {
        // Children beyond the configured apps are emptied too, and apps beyond the children are
        // ignored. Three children and two apps leave the third child blank.
        const bool filled = live && index < std::ssize(apps);
        SetPictureButton(
            otherApps.Child(index), filled ? Sprite(apps[index]["picture"].Text()) : Sprite(),
            [link = filled ? apps[index]["link"].Text() : ""] { HomeScreen::OpenDefault(link); });
    }
}

void RegisterPromotionTemplates() {
    Templates().Register(std::string(Morvexmoreapps::MorvexmoreAppCanvas), BuildPromotionPopup);
    Templates().Register(std::string(MoreAppsCanvasOld::kTemplate), BuildMoreAppsCanvas);
}

}  // namespace pellamora::publisher
