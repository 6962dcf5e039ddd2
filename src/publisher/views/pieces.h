#pragma once

// What the publisher's views share.

#include "ui/kit/widgets.h"

namespace pellamora::publisher {

/// Between the frame's edge and the picture.
inline constexpr float kFrameWidth = 12;

/// A picture in a rounded frame that hides its corners.
Image& FramedPicture(GameObject& parent, Sprite picture, const Transform& place, const kit::Hue& hue);
/// A character, standing on `feet` and looping `clip` even while the game stands still.
GameObject& Mascot(GameObject& parent, const std::string& rig, std::string palette, std::string_view clip,
                   const Transform& feet, float scale);
/// The small sign that tells an ad from the game.
Text& AdTag(GameObject& parent, const Transform& place);
/// The round red button that closes whatever lies over the game.
Button& CloseButton(GameObject& parent, std::string id, const Transform& place);
/// Looks like a button, inside something that takes the taps as a whole.
Text& CallToAction(GameObject& parent, std::string label, const Transform& place);

}  // namespace pellamora::publisher
