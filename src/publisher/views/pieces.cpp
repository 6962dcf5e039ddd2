/*
 * Holds the small building blocks that the ad, promotion and dialog views share. Each function
 * adds its objects under the given parent and returns the one part that callers go on to change,
 * such as the image inside a frame or the text on a button's face. Sizes of text and corners are
 * derived from the place passed in, so a caller scales a piece by its place alone.
 */
#include "publisher/views/pieces.h"

#include "engine/animation/animator.h"

namespace pellamora::publisher {
namespace {

using namespace kit;

// Starts its clip whenever the object is enabled, so a mascot that was hidden begins again when it
// is shown.
class LoopClip final : public Component {
public:
    explicit LoopClip(std::string_view clip) : clip_(clip) {}

protected:
    void OnEnable() override { Object().Get<Animator>()->Play(clip_); }

private:
    std::string clip_;
};

}  // namespace

Image& FramedPicture(GameObject& parent, Sprite picture, const Transform& place, const Hue& hue) {
    constexpr float kRadius = 32;
    GameObject& frame = Shape(parent, "Frame", place, shapes::Plate(hue, kRadius)).Object();
    auto& image = Box(frame, "Picture", Fill(kFrameWidth)).Add<Image>(std::move(picture));
    // The picture begins 12 inside the frame. This ring is 16 wide, so it laps 4 over the picture
    // and covers its square corners.
    Shape(frame, "Rim", Fill(), shapes::Ring(hue.outline, kRadius, kFrameWidth + 4));
    // This ring runs from 4 to 13, which leaves the dark rim visible as a line on both sides, 0 to
    // 4 and 13 to 16. The radius shrinks by the same 4 to keep the curves parallel.
    Shape(frame, "Edge", Fill(4), shapes::Ring(kCream.light, kRadius - 4, kFrameWidth - 3));
    return image;
}

GameObject& Mascot(GameObject& parent, const std::string& rig, std::string palette, std::string_view clip,
                   const Transform& feet, float scale) {
    GameObject& mascot = Box(parent, "Mascot", feet);
    // A negative scale mirrors sideways only: -0.72 gives {-0.72, 0.72}.
    mascot.transform.scale = {scale, std::abs(scale)};
    // The Animator has to be there before LoopClip, which fetches it without a check.
    mascot.Add<Animator>(rig, std::move(palette)).realTime = true;
    mascot.Add<LoopClip>(clip);
    return mascot;
}

Text& AdTag(GameObject& parent, const Transform& place) {
    // The height must be set in `place`: at 44 the corners get a radius of about 14.7 and the text
    // a size of 22.
    GameObject& tag = Shape(parent, "AdTag", place, shapes::Plate(kYellow, place.size.y / 3)).Object();
    return Label(tag, Tr("Ad"), Inset(10, 0, 10, 2), {.size = place.size.y * 0.5f, .color = kInk});
}

Button& CloseButton(GameObject& parent, std::string id, const Transform& place) {
    Transform sized = place;
    // Any size in `place` is overwritten, so callers give just the anchor and the offset.
    sized.size = {124, 138};
    return IconButton(parent, std::move(id), "close", sized, kRed);
}

Text& CallToAction(GameObject& parent, std::string label, const Transform& place) {
    GameObject& face = Shape(parent, "CallToAction", place, shapes::ButtonFace(kGreen, 34)).Object();
    face.Add<Sway>(Sway::Reach{.offset = {0, 3}}, 1.2f);
    return Label(face, std::move(label), Inset(18, 0, 18, 6), Outlined(place.size.y * 0.36f, kGreen));
}

}  // namespace pellamora::publisher
