#pragma once

// What every screen with a name field and a colour picker shares. A screen derives from one of these
// besides its component base, and views/setup_widgets.h builds the controls.

#include <array>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "ui/menus/player_updaters.h"

namespace pellamora {

/// One of something for each AvatarColor, in value order.
template <class T>
using PerColor = std::array<T, kAvatarColors.size()>;

/// Keeps a name field and a colour picker in step with the stored name and colour.
class ProfileForm {
public:
    PlayerAvatarData playerAvatarData;
    Handle<TextField> nameInputField;
    PerColor<Handle<GameObject>> colorObjects;
    /// The frame that marks the chosen colour; a sibling of the buttons.
    Handle<GameObject> outline;

    /// Shows the stored name. Without one, the word for "Player" is shown and stored.
    void SetDefaultPlayerName();
    /// Stores what the field holds, or the default name while it is empty.
    void UpdatePlayerName();
    void UpdatePlayerAvatarColor(int avatarColorIndex);
    virtual void ChangeSprite(int color) = 0;

protected:
    ~ProfileForm() = default;

    /// For every frame, so that the picker shows the stored colour whoever changed it.
    void ApplyStoredColor();

    PlayerAvatarColorUpdater playerAvatarColor;
    PlayerNameUpdater playerName;

private:
    std::string playerText_;
};

/// Whose character plays on a board: 0 jungle, 1 snow, 2 Egypt, 3 valley. None for a board without a theme.
std::optional<int> ThemeIndexOf(std::string_view mapName);

/// A form that previews the character of the chosen board in the chosen colour.
class AvatarForm : public ProfileForm {
public:
    PerColor<Sprite> avatarImagesjungle;
    PerColor<Sprite> avatarImagessnow;
    PerColor<Sprite> avatarImagesegypt;
    PerColor<Sprite> avatarImagesvalley;
    Handle<Image> characterImage;
    int whichtheme = 0;

    void ChangeSprite(int color) override;

protected:
    ~AvatarForm() = default;

    /// Follows GameSettings::MapToLoad; a board without a theme keeps the template's.
    void ChooseTheme();
};

}  // namespace pellamora
