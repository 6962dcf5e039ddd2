/*
 * Makes the widgets that the lobby views share, and registers the functions that build the
 * screens. The makers return what a caller goes on with: a panel to add buttons to, a text whose
 * parent is shown and hidden, or a button to bind an action to. Registering a screen only stores
 * its function under a path; the function fills a root object when it is called later.
 */
#include "online/lobby/views/lobby_views.h"

#include "core/locator.h"
#include "ui/audio/audio_manager.h"
#include "ui/menus/views/board_catalogue.h"

namespace pellamora {
namespace lobby {

using namespace kit;

GameObject& HoppingPawns(GameObject& parent, Vec2 anchor, Vec2 offset) {
    GameObject& row = Box(parent, "Pawns", At(anchor, offset, {400, 120}));
    for (const AvatarColor color : kAvatarColors) {
        const auto place = static_cast<float>(color);
        // Subtracting 1.5 centres four pawns: the values 0 to 3 give -144, -48, 48 and 144. The
        // sway's last argument falls from 1 to 0.52 along the row, so the pawns do not hop
        // together.
        Picture(row, fmt::format("menus/pawn@{}", PaletteOf(color)),
                At(kCentre, {(place - 1.5f) * 96, 0}, {72, 95}))
            .Object()
            .Add<Sway>(Sway::Reach{.offset = {0, 16}}, 0.9f, 1 - place * 0.16f);
    }
    return row;
}

GameObject& SearchedGlobe(GameObject& parent, Vec2 anchor, Vec2 offset) {
    GameObject& globe = Picture(parent, "match/globe", At(anchor, offset, {320, 320})).Object();
    GameObject& orbit = Box(globe, "Orbit", At(kCentre, {30, -30}));
    // The sideways sway is on the orbit and the vertical one on the magnifier inside it, so the
    // two add up. With the same period and a quarter of a cycle between them, they make a loop.
    orbit.Add<Sway>(Sway::Reach{.offset = {60, 0}}, 2.4f);
    Picture(orbit, "match/magnifier", Sized({190, 190}))
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {0, 44}}, 2.4f, 0.25f);
    return globe;
}

GameObject& Notice(GameObject& root, std::string title, const Hue& hue, std::string_view picture,
                   std::string message, Sorting sorting) {
    GameObject& panel = Dialog(root, std::move(title), {880, 880}, hue, sorting);
    Image& image = Picture(panel, picture, At(kTop, {0, -280}, {480, 300}));
    image.smooth = true;
    image.Object().Add<Sway>(Sway::Reach{.offset = {0, 6}}, 2.6f);
    // The message ends 345 - 90 = 255 above the bottom, which leaves room for a NoticeButton,
    // whose top is at 160 + 78 = 238.
    Label(panel, std::move(message), At(kBottom, {0, 345}, {740, 180}), Ink());
    return panel;
}

Transform NoticeButton(float x, float width) {
    return At(kBottom, {x, 160}, {width, 156});
}

Text& SeatLine(GameObject& parent, int index, const Transform& place, float textMargin) {
    const AvatarColor color = kAvatarColors[index];
    const float height = place.size.y;
    GameObject& line = Shape(parent, "Line", place, shapes::Plate(HueOf(color), height / 2)).Object();
    // Read once, while the view is built, so MapToLoad must hold the room's board by then.
    const std::string_view character = menus::ThemeOf(Locator::GameSettings->MapToLoad).character;
    // For a height of 132 the portrait is 146 across: it stands 7 over the line above and below
    // and ends at 66 + 73 = 139, before the text begins at 156.
    Picture(line, fmt::format("portraits/{}@{}", character, PaletteOf(color)),
            At(kLeft, {height / 2, 0}, Vec2(height + 14)));
    line.Add<PopIn>();
    line.SetActive(false);
    return Label(line, "", Inset(height + 24, 6, textMargin, 14), Outlined(50, HueOf(color)));
}

Button& Clicking(Button& button) {
    // The sound is bound first, and the button is returned so that the caller can chain its own
    // action.
    return button.OnClick([] { PlayButtonSound(AudioManager::btnClick); });
}

}  // namespace lobby

void RegisterLobbyViews() {
    Templates().Register("UI/Screens/CreateOrJoin", lobby::BuildCreateOrJoin);
    Templates().Register("UI/Screens/JoinRoom", lobby::BuildJoinRoom);
    Templates().Register("UI/Screens/PlayWithFriends", lobby::BuildPlayWithFriends);
    Templates().Register("UI/Screens/Online", lobby::BuildOnline);
    Templates().Register("UI/Screens/Online1", lobby::BuildBotMatch);
    Templates().Register("UI/Screens/SearchingTransition", lobby::BuildSearching);
    lobby::RegisterConnectionPopups();
}

}  // namespace pellamora
