#pragma once

// The controls of the set-up screens, which the lobbies use too.

#include "ui/kit/widgets.h"
#include "ui/menus/player_count_updater.h"
#include "ui/menus/profile_form.h"
#include "ui/menus/setup_screen.h"
#include "ui/text/names.h"

namespace pellamora::menus {

/// Makes `root` a screen on the chosen board's background, with a back button, and returns its titled
/// panel, which is 940 wide. Leave the panel's top 130 to the title and its bottom 120 to StartButton.
GameObject& SetupPage(SetupScreen& screen, std::string title, const kit::Hue& hue, float panelHeight);
/// The control "Start", across the bottom edge of a panel.
Button& StartButton(GameObject& panel);
/// A small heading over a control, `y` below the top of the panel.
void Caption(GameObject& panel, std::string text, float y);

/// Typing into it replaces the name that it shows.
TextField& NameField(GameObject& parent, std::string id, const Transform& place);
/// The control "Name", bound to a form.
TextField& NameField(GameObject& parent, ProfileForm& form, const Transform& place);
/// The controls "Colour:Red" and so on, in a row of 760 x 170.
void ColorPicker(GameObject& parent, ProfileForm& form, Vec2 anchor, Vec2 offset);
/// The chosen board beside its character in the chosen colour, 820 x 380.
void AvatarPreview(GameObject& parent, AvatarForm& form, Vec2 anchor, Vec2 offset);

/// The controls "Players:2" to "Players:4" in a row of 780 x 170, which is `picker`'s own object.
std::array<Button*, 3> CountButtons(PlayerCountUpdater& picker);
PlayerCountUpdater& CountPicker(GameObject& parent, Vec2 anchor, Vec2 offset);

/// A whole screen for a match against computer players: name, colour and count. Returns its start button.
Button& ComputerMatchPage(SetupScreen& screen, AvatarForm& form, std::string title, const kit::Hue& hue);

}  // namespace pellamora::menus
