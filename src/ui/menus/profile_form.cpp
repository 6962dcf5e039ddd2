/*
 * Keeps the name field, the colour picker and the character preview in step with the stored
 * profile. A picked colour is stored, framed by the outline and passed to the screen's own
 * ChangeSprite; ApplyStoredColor sends the stored one down the same path. SetDefaultPlayerName
 * must run before UpdatePlayerName, which falls back on the default text it loads.
 */
#include "ui/menus/profile_form.h"

#include "core/locator.h"
#include "ui/text/localization.h"

namespace pellamora {

void ProfileForm::SetDefaultPlayerName() {
    playerText_ = LocalizationMain::Instance->GetString("Player");
    if (playerName.GetPlayerName().empty()) playerName.SetPlayerName(playerText_);
    nameInputField->SetText(playerName.GetPlayerName());
}

void ProfileForm::UpdatePlayerName() {
    const std::string& typed = nameInputField->Value();
    playerName.SetPlayerName(typed.empty() ? playerText_ : typed);
}

void ProfileForm::UpdatePlayerAvatarColor(int avatarColorIndex) {
    const AvatarColor color = AvatarColorFrom(avatarColorIndex);
    const int index = static_cast<int>(color);
    playerAvatarColor.SetPlayerAvatarColor(color);
    outline->transform.position = colorObjects[index]->transform.position;
    ChangeSprite(index);
}

void ProfileForm::ApplyStoredColor() {
    UpdatePlayerAvatarColor(static_cast<int>(playerAvatarColor.GetPlayerAvatarColor()));
}

std::optional<int> ThemeIndexOf(std::string_view mapName) {
    constexpr std::pair<std::string_view, int> kThemes[] = {
        {"JungleTheme", 0}, {"SnowTheme", 1}, {"ChristmasTheme", 1}, {"EgyptTheme", 2}, {"ValleyTheme", 3}};
    for (const auto& [word, index] : kThemes) {
        // The word may stand anywhere in the name: "SnowTheme_Ladders" gives 1. "ChristmasTheme"
        // shares that index, while "BasicTheme" matches nothing.
        if (mapName.find(word) != mapName.npos) return index;
    }
    return std::nullopt;
}

void AvatarForm::ChangeSprite(int color) {
    const std::array themes{&avatarImagesjungle, &avatarImagessnow, &avatarImagesegypt, &avatarImagesvalley};
    // An index outside the four themes leaves the current sprite in place.
    if (whichtheme >= 0 && whichtheme < std::ssize(themes))
        characterImage->sprite = themes[whichtheme]->at(color);
}

void AvatarForm::ChooseTheme() {
    whichtheme = ThemeIndexOf(Locator::GameSettings->MapToLoad).value_or(whichtheme);
}

}  // namespace pellamora
