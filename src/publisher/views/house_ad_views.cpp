/*
 * Turns the entries of ads.toml into the game's own ads and builds them either as a poster over
 * the whole screen or as a strip along the bottom. HouseAds reads everything in one go: the texts,
 * link and picture go into the creatives, while the look of the poster goes into a map of stagings
 * that the full-screen callback carries. The two are joined again by the creative's name. The
 * builders bind taps to the AdScreen and, for a rewarded ad, leave it the handles of the
 * countdown's views.
 */
#include "core/app_settings.h"
#include "device/ads/ad_screen.h"
#include "publisher/views/device_views.h"
#include "publisher/views/native_ad_views.h"
#include "publisher/views/pieces.h"

namespace pellamora::publisher {
namespace {

using namespace kit;
using device::AdScreen;
using device::Creative;

struct Figure {
    /// Either a rig or a picture.
    std::string rig;
    // An empty picture is what marks a figure as a rig, so PlaceFigure tests this field and not
    // `rig`.
    Sprite picture;
    // Filled for a rig alone; a picture carries its palette inside the sprite's name.
    std::string palette;
};

/// How a creative is staged when it fills the screen.
struct Staging {
    std::string backdrop;
    Hue hue;
    bool framed;
    std::vector<Figure> cast;
};

// Reports an unknown name through its own node, so a typing error in ads.toml shows up while the
// settings are read and not when the ad is built.
Hue HueNamed(const DataNode& name) {
    static const std::map<std::string, Hue> hues{{"red", kRed},       {"green", kGreen},   {"blue", kBlue},
                                                 {"orange", kOrange}, {"purple", kPurple}, {"pink", kPink},
                                                 {"teal", kTeal}};
    if (!hues.contains(name.Text())) name.Fail("is not one of the kit's hues");
    return hues.at(name.Text());
}

Staging ReadStaging(const DataNode& entry) {
    Staging staging{Sprite(entry["backdrop"].Text()).Name(), HueNamed(entry["hue"]),
                    entry["framed"].BoolOr(true)};
    for (const DataNode& figure : entry["cast"].Items()) {
        const std::string palette = figure["palette"].Text();
        // A rig wins if an entry has both. Otherwise picture "a" with palette "b" asks for the
        // sprite "a@b", and the figure's own palette stays empty.
        staging.cast.push_back(figure["rig"] ? Figure{figure["rig"].Text(), {}, palette}
                                             : Figure{{}, Sprite(figure["picture"].Text() + "@" + palette)});
    }
    // BuildPoster takes cast[0] and cast[1] without looking at the size, so the count has to be
    // settled here.
    if (staging.cast.size() != 2) entry["cast"].Fail("needs two figures");
    return staging;
}

/// `side` is -1 on the left and 1 on the right; both face the middle.
void PlaceFigure(GameObject& stage, const Figure& figure, float side) {
    if (!figure.picture) {
        // The sign of the scale mirrors the rig: 1.3 on the left and -1.3 on the right. Mascot
        // keeps the height positive, so neither stands on its head. Drawn figures below get the
        // same mirroring through scale.x.
        Mascot(stage, figure.rig, figure.palette, side < 0 ? "Wave" : "Cheer",
               At(kCentre, {side * 360, -350}), -side * 1.3f);
        return;
    }
    GameObject& drawing = Box(stage, "Figure", At(kCentre, {side * 260, -190}, {430, 400}));
    drawing.transform.scale.x = -side;
    drawing.Add<Image>(figure.picture);
    drawing.Add<Sway>(Sway::Reach{.offset = {14, 0}}, 1.6f, side / 4);
}

void BuildPoster(GameObject& stage, const Creative& creative, const Staging& staging) {
    if (staging.framed) {
        Image& picture =
            FramedPicture(stage, creative.picture, At(kCentre, {0, 150}, {904, 684}), staging.hue);
        // FramedPicture returns the inner image. The sway goes on its parent, the frame, so that
        // rim and picture move as one.
        picture.Object().Parent()->Add<Sway>(Sway::Reach{.offset = {0, 8}}, 3.0f);
    } else {
        Box(stage, "Picture", At(kCentre, {0, 230}, {1000, 580})).Add<Image>(creative.picture);
    }
    Ribbon(stage, creative.headline, At(kCentre, {0, 570}, {1000, 190}), staging.hue);
    PlaceFigure(stage, staging.cast[0], -1);
    PlaceFigure(stage, staging.cast[1], 1);
    GameObject& note =
        Shape(stage, "Note", At(kCentre, {0, -480}, {920, 200}), shapes::Plate(kCream, 50)).Object();
    Label(note, creative.body, Fill(26), Ink(46));
}

// Stacks two faces in one bar, one for the countdown and one for the earned reward. Neither is
// switched off here: the screen receives both as handles, together with the number and the
// progress bar that change while it counts.
void BuildCountdown(GameObject& root, AdScreen& screen) {
    GameObject& bar =
        Shape(root, "Reward", At(kTop, {-70, -104}, {860, 136}), shapes::Plate(kNight, 68)).Object();
    screen.whileCounting = Box(bar, "Counting", Fill());
    GameObject& dial =
        Shape(*screen.whileCounting, "Dial", At(kLeft, {70, 0}, {104, 104}), shapes::Plate(kOrange, 52))
            .Object();
    screen.secondsLeft = Label(dial, "", Inset(0, 0, 0, 6), Outlined(56, kOrange));
    // Text and progress share the bar's height of 136: the text takes 10 to 74 from the top, the
    // progress bar 80 to 114.
    Label(*screen.whileCounting, Tr("Watch to earn your reward"), Inset(140, 10, 50, 62), Outlined(36));
    screen.progress = ProgressBar(*screen.whileCounting, "Progress", Inset(140, 80, 50, 22), kYellow);

    screen.onceEarned = Shape(bar, "Earned", Fill(), shapes::Plate(kGreen, 68)).Object();
    screen.onceEarned->Add<PopIn>();
    Icon(*screen.onceEarned, "gift", At(kLeft, {84, 2}, {92, 92}), kGreen);
    Label(*screen.onceEarned, Tr("Reward earned!"), Inset(150, 10, 60, 16), Outlined(54, kGreen));
}

void BuildFullScreen(GameObject& root, const Creative& creative, const Staging& staging, AdScreen& screen) {
    Page(root, staging.backdrop, {layer::Overlay, 2});
    // The poster's places are offsets from the middle of this fixed 1080 x 1920 box. The tag, the
    // countdown and the close button hang on the root instead, so they follow the real edges of
    // the screen and stay out of the stage's PopIn.
    GameObject& stage = Box(root, "Stage", Sized({1080, 1920}));
    stage.Add<PopIn>();
    BuildPoster(stage, creative, staging);
    TextButton(stage, "OpenAd", creative.callToAction, "star", At(kCentre, {0, -715}, {640, 180}))
        .OnClick(screen, &AdScreen::Tap);
    AdTag(root, At(kBottomLeft, {110, 60}, {160, 60}));
    // For an ad without a reward the screen's countdown handles are left as they were.
    if (screen.IsRewarded()) BuildCountdown(root, screen);
    CloseButton(root, "CloseAd", At(kTopRight, {-90, -108})).OnClick(screen, &AdScreen::Close);
}

// Fills the strip that native ads use too. The body view is left alone because it is the ad tag,
// whose word has to stay.
void BuildBanner(GameObject& root, const Creative& creative, AdScreen& screen) {
    root.Add<Canvas>(Sorting{layer::Banner});
    const AdViews views = BuildBannerStrip(root);
    views.image.sprite = creative.picture;
    views.choices.visible = false;
    views.headline.text = creative.headline;
    views.advertiser.text = creative.advertiser;
    views.callToAction.text = creative.callToAction;
    // The strip's call to action is a mere picture of a button, so one button over the whole frame
    // takes the taps.
    Box(views.frame, "BannerAd", Fill()).Add<Button>("BannerAd").OnClick(screen, &AdScreen::Tap);
}

}  // namespace

device::HouseAdSettings HouseAds() {
    device::HouseAdSettings settings{.adChoicesLogo = Sprite("publisher/ad_choices"),
                                     .bannerHeight = kBannerHeight,
                                     .buildBanner = BuildBanner};
    std::map<std::string, Staging> stagings;
    for (const auto& [name, entry] : DataNode::Load("ads.toml").Entries()) {
        stagings.emplace(name, ReadStaging(entry));
        // The entry's name serves twice: it is the key under which the staging is found later, and
        // it is appended to the landing page to form the link.
        settings.creatives.push_back({.name = name,
                                      .headline = Tr(entry["headline"].Text()),
                                      .body = Tr(entry["body"].Text()),
                                      .callToAction = Tr("Take a look"),
                                      .advertiser = "Pellamora",
                                      .link = AppSettings()["ads"]["landing_page"].Text() + name,
                                      .picture = Sprite(entry["picture"].Text())});
    }
    // The map is captured by value because it is local and the callback outlives this call. `at`
    // throws for a creative whose name was not among the entries read above.
    settings.buildFullScreen = [stagings](GameObject& root, const Creative& creative, AdScreen& screen) {
        BuildFullScreen(root, creative, stagings.at(creative.name), screen);
    };
    return settings;
}

}  // namespace pellamora::publisher
