/*
 * Stores the names of the pass-and-play seats and raises the start of the match. OwnSeat turns the
 * tag of the object into a storage key and a default name, and without a seat both name methods do
 * nothing.
 */
#include "ui/menus/pass_and_play_ui.h"

#include "core/locator.h"
#include "core/persistent_data.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/text/localization.h"

namespace pellamora {

void PassAndPlayUi::OnClick_StartGame() {
    FlurryParameters::LogMatchEvent("Match Started");
    loadingImg->SetActive(true);
    OnStartGame.Raise();
}

void ContainerPnP::SetDefaultPlayerName() {
    const std::optional<Seat> seat = OwnSeat();
    if (!seat) return;
    // Read afresh on each call, so that the field shows the default which may just have been
    // stored.
    const auto stored = [&] { return Locator::PlayerPrefs->GetData<std::string>(seat->key, ""); };
    if (stored().empty()) playerName_.SetPlayerNamePassnPlay(seat->key, seat->defaultName);
    nameInputField->SetTextWithoutNotify(stored());
}

void ContainerPnP::UpdatePlayerName() {
    const std::optional<Seat> seat = OwnSeat();
    if (!seat) return;
    const std::string& typed = nameInputField->Value();
    playerName_.SetPlayerNamePassnPlay(seat->key, typed.empty() ? seat->defaultName : typed);
}

std::optional<ContainerPnP::Seat> ContainerPnP::OwnSeat() const {
    if (Locator::GameSettings->GameMode != GameMode::PASS_AND_PLAY) return std::nullopt;
    for (int number = 1; const std::string_view key : PersistentDataType::kSeatNames) {
        // The second key belongs to the tag "container2", and its default name is the localized
        // "Player" followed by 2.
        if (Object().tag == fmt::format("container{}", number))
            return Seat{key, fmt::format("{} {}", LocalizationMain::Instance->GetString("Player"), number)};
        ++number;
    }
    return std::nullopt;
}

}  // namespace pellamora
