#pragma once

// The decoration that the home screen, the menus and the lobbies share.

#include "engine/animation/clip_player.h"
#include "ui/kit/widgets.h"

namespace pellamora::menus {

/// The 1080 x 1920 in the middle of a screen, which every device shows.
GameObject& Stage(GameObject& screen);

/// A rig that loops `clip`, with its origin `offset` from the middle of the parent.
ClipPlayer& Animated(GameObject& parent, const std::string& rig, std::string_view clip, Vec2 offset,
                     float scale = 1, std::string_view palette = {});
/// The character of a theme ("jungle", "snow", "egypt", "valley"), standing on `feet`. It is 300 high at
/// a scale of 1, and faces left with `mirrored`.
ClipPlayer& Character(GameObject& parent, std::string_view theme, AvatarColor color, std::string_view clip,
                      Vec2 feet, float scale = 1, bool mirrored = false);

/// A screen under the open sky, with drifting clouds.
void SkyPage(GameObject& root);
/// The title of a screen, between its two corner buttons.
Text& PageTitle(GameObject& screen, std::string title, const kit::Hue& hue = kit::kPurple);
/// The picture of a board in a rounded frame, with the emblem of its variant. Give it 4:3.
GameObject& BoardPicture(GameObject& parent, std::string_view mapName, const Transform& place,
                         const kit::Hue& frame);
/// Covers a screen with a tumbling die, and takes its taps. It begins inactive.
GameObject& LoadingVeil(GameObject& screen);

}  // namespace pellamora::menus
