/*
 * Builds the empty views of an ad, as a strip along the bottom or as a card, and passes them to
 * the slot that will fill them. A builder returns an AdViews, which owns nothing and merely refers
 * to objects already in the tree, and GiveTo copies those references into the slot. The slot sits
 * on a different object from the views, so hiding the views does not switch it off.
 */
#include "publisher/views/native_ad_views.h"

#include "publisher/ads/native_banner.h"
#include "publisher/ads/native_exit.h"
#include "publisher/views/pieces.h"

namespace pellamora::publisher {
namespace {

using namespace kit;

TextStyle LeftAligned(TextStyle style) {
    style.align = HorizontalAlign::Left;
    return style;
}

/// A canvas that its ad turns on.
void BuildNativeBanner(GameObject& root) {
    // The slot goes on the root and the views go on a child canvas. Turning that canvas on or off
    // therefore leaves the slot's own object as it is.
    auto& slot = root.Add<AdmobNativeBanner>();
    GameObject& canvas = root.AddChild("NativeBannerAd");
    canvas.Add<Canvas>(Sorting{layer::Banner});
    canvas.Add<NativeBanner>();
    slot.NativeBannerAd = canvas;
    BuildBannerStrip(canvas).GiveTo(slot);
}

}  // namespace

void AdViews::GiveTo(NativeAdSlot& slot) const {
    slot.adImage = image;
    slot.adChoices = choices;
    slot.adHeadline = headline;
    slot.adBodyText = body;
    slot.adAdvertiser = advertiser;
    slot.adCallToAction = callToAction;
}

AdViews BuildBannerStrip(GameObject& canvas) {
    // The anchors span both lower corners, so a width of 0 means exactly as wide as the canvas,
    // whatever that is. The bottom pivot makes the strip grow upwards from the edge.
    GameObject& strip = Box(
        canvas, "Strip",
        {.anchorMin = kBottomLeft, .anchorMax = kBottomRight, .pivot = kBottom, .size = {0, kBannerHeight}});
    strip.Add<PointerTarget>();
    // Its lower corners lie below the screen's edge.
    Shape(strip, "Plate", Inset(0, 0, 0, -40), shapes::Plate(kNight, 30));
    // Across the row's 1040 the picture takes 8 to 136, the texts 160 to 700, the call to action
    // 716 to 1000 and the ad choices 1008 to 1040. Widening one means moving its neighbour.
    GameObject& row = Box(strip, "Row", At(kCentre, {0, -2}, {1040, 108}));
    auto& image = Box(row, "Picture", At(kLeft, {72, 0}, {128, 96})).Add<Image>();
    // The rim is 10 larger than the picture each way, so 5 per side. Its ring of 8 thus laps 3
    // over the picture and leaves no gap between them.
    Shape(row, "Rim", At(kLeft, {72, 0}, {138, 106}), shapes::Ring(kCream.light, 18, 8));
    // `body` is the text of the ad tag, already set to "Ad"; writing to that view replaces the
    // tag's word.
    return {.frame = strip,
            .image = image,
            .choices = Box(row, "AdChoices", At(kRight, {-16, 30}, {32, 32})).Add<Image>(),
            .headline = Label(row, "", At(kLeft, {430, 22}, {540, 62}), LeftAligned(Outlined(40))),
            .body = AdTag(row, At(kLeft, {215, -29}, {110, 38})),
            .advertiser = Label(row, "", At(kLeft, {492, -28}, {416, 42}),
                                LeftAligned({.size = 26, .color = kPurple.light})),
            .callToAction = CallToAction(row, "", At(kRight, {-182, 0}, {284, 90}))};
}

AdViews BuildAdCard(GameObject& box) {
    GameObject& card = Shape(box, "Card", Fill(), shapes::Plate(kBlue, 44)).Object();
    // The picture starts empty; the frame around it already has its final size.
    Image& image = FramedPicture(card, {}, At(kTop, {0, -204}, {472, 360}), kNight);
    Mascot(card, "characters/jungle", "red", "Wave", At(kTop, {-292, -384}), 0.72f);
    // The negative scale mirrors this one, so that the pair turns towards each other.
    Mascot(card, "characters/snow", "yellow", "Idle_Front", At(kTop, {292, -384}), -0.72f);
    return {
        .frame = card,
        .image = image,
        .choices = Box(card, "AdChoices", At(kTopRight, {-50, -48}, {48, 48})).Add<Image>(),
        .headline = Label(card, "", At(kBottomLeft, {236, 100}, {412, 70}), LeftAligned(Outlined(40, kBlue))),
        .body = AdTag(card, At(kTopLeft, {76, -46}, {112, 44})),
        .advertiser = Label(card, "", At(kBottomLeft, {236, 48}, {412, 44}),
                            LeftAligned({.size = 28, .color = kCream.light})),
        .callToAction = CallToAction(card, "", At(kBottomRight, {-164, 80}, {280, 120}))};
}

void RegisterNativeBannerTemplate() {
    Templates().Register(std::string(NativeBannerAdHandler::kTemplate), BuildNativeBanner);
}

void AddTankExitAd(GameObject& box) {
    // The slot stands apart, since it must load while the panel is hidden.
    BuildAdCard(box).GiveTo(box.OwnScene().AddObject("AdmobNativeExitLudo").Add<AdmobNativeExitLudo>());
}

}  // namespace pellamora::publisher
