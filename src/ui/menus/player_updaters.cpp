/*
 * Reads and writes the local player's profile in the stored settings. The setters for the name and
 * the colour save first and then tell the network service, while a pass-and-play name is only
 * saved.
 */
#include "ui/menus/player_updaters.h"

#include "core/locator.h"
#include "core/persistent_data.h"
#include "online/service/network_service.h"
#include "ui/kit/palette.h"

namespace pellamora {

std::string PlayerNameUpdater::GetPlayerName() const {
    // An empty result means that no name is stored, which ProfileForm::SetDefaultPlayerName takes
    // as its cue to store one.
    return Locator::PlayerPrefs->GetData<std::string>(PersistentDataType::PLAYERNAME, "");
}

void PlayerNameUpdater::SetPlayerName(const std::string& playerName) const {
    Locator::PlayerPrefs->SaveData(PersistentDataType::PLAYERNAME, playerName);
    Locator::NetworkService->SetPlayerName(playerName);
}

void PlayerNameUpdater::SetPlayerNamePassnPlay(std::string_view playerConstant,
                                               const std::string& playername) const {
    Locator::PlayerPrefs->SaveData(playerConstant, playername);
}

AvatarColor PlayerAvatarColorUpdater::GetPlayerAvatarColor() const {
    // The colour is kept as its number, and 0 stands in until one has been saved. The network
    // service gets the name of the colour instead.
    return AvatarColorFrom(Locator::PlayerPrefs->GetData(PersistentDataType::PLAYERCOLOR, 0));
}

void PlayerAvatarColorUpdater::SetPlayerAvatarColor(AvatarColor avatarColor) const {
    Locator::PlayerPrefs->SaveData(PersistentDataType::PLAYERCOLOR, static_cast<int>(avatarColor));
    Locator::NetworkService->SetPlayerColor(std::string(NameOf(avatarColor)));
}

PlayerAvatarData::PlayerAvatarData() {
    for (const AvatarColor color : kAvatarColors) AvatarColors[color] = kit::HueOf(color).main;
}

}  // namespace pellamora
