/*
 * Registers one avatar template for each pair of map name and colour, and maps avatar names back
 * to colours. The map name decides the rig and the stance, the colour decides the palette, and
 * BuildAvatar joins them into a figure with a turn indicator beneath it.
 */
#include "board/obstacles/views/avatars.h"

#include "core/prelude.h"
#include "core/sorting_layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace pellamora {
namespace {

constexpr std::array kMapNames{"JungleTheme", "SnowTheme",      "EgyptTheme", "ValleyTheme",
                               "BasicTheme",  "ChristmasTheme", "MegaTheme"};

/// The player service raises and enlarges the avatars of Egypt's boards. This puts them back on their feet.
Transform StanceOn(std::string_view mapName) {
    constexpr float kEgyptLift = 0.35f;
    constexpr float kEgyptScale = 1.15f;
    if (mapName != "EgyptTheme") return {.scale = Vec2(kCastScale)};
    // The offset is divided by the scale because the enlarged parent multiplies it again: 0.35 /
    // 1.15 is about 0.304, which comes out as 0.35. The size comes back to 0.56 in the same way.
    return {.position = {0, -kEgyptLift / kEgyptScale, 0}, .scale = Vec2(kCastScale / kEgyptScale)};
}

void BuildAvatar(GameObject& avatar, std::string_view mapName, AvatarColor color) {
    const std::string palette(PaletteOf(color));
    avatar.Add<SortingGroup>(Sorting{layer::Character, 0});

    GameObject& figure = avatar.AddChild("Figure");
    figure.transform = StanceOn(mapName);
    figure.Add<Animator>(CharacterRigOf(mapName), palette + "+piece");

    GameObject& indicator = avatar.AddChild("TurnIndicator");
    // Shares the figure's stance, so that Egypt's correction moves both.
    indicator.transform = figure.transform;
    indicator.Add<ClipPlayer>("characters/turn_indicator", palette).sorting.order = -1;
}

}  // namespace

std::string CharacterRigOf(std::string_view mapName) {
    if (mapName == "JungleTheme") return "characters/jungle";
    if (mapName == "SnowTheme" || mapName == "ChristmasTheme") return "characters/snow";
    // The other names, unknown ones included, get the valley rig.
    return mapName == "EgyptTheme" ? "characters/egypt" : "characters/valley";
}

std::optional<AvatarColor> ColorOfAvatar(std::string_view avatarName) {
    for (const AvatarColor color : kAvatarColors) {
        // The whole name must match: "Red" without "(Clone)" gives no colour.
        if (avatarName == fmt::format("{}(Clone)", NameOf(color))) return color;
    }
    return std::nullopt;
}

void RegisterAvatarTemplates() {
    for (const std::string_view mapName : kMapNames) {
        for (const AvatarColor color : kAvatarColors) {
            // The lambda copies the view and not its text, which is sound because the names are
            // literals.
            Templates().Register(fmt::format("{}/{}", mapName, NameOf(color)),
                                 [=](GameObject& avatar) { BuildAvatar(avatar, mapName, color); });
        }
    }
}

}  // namespace pellamora
