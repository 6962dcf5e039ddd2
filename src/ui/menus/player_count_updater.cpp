/*
 * Records the chosen number of players and marks its button. The base picker does both in one
 * call. The pass-and-play picker splits them: OnClick_PlayerCount stores the count, while
 * OnClick_2P to OnClick_4P change only the seats and the marking.
 */
#include "ui/menus/player_count_updater.h"

#include "core/locator.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {

void PlayerCountUpdater::OnClick_PlayerCount(int count) {
    ChooseCount(count);
    SetOutline(count);
}

void PlayerCountUpdater::ChooseCount(int count) {
    FlurryParameters::PlayerNumber = fmt::format("{}P", count);
    PlayButtonSound(AudioManager::btnClick);
    Locator::GameSettings->MaxPlayerCount = count;
}

void PlayerCountUpdater::SetOutline(int count) {
    if (count < 2 || count > 4) return;
    const auto mark = [this](Image& highlight, Text& text, bool selected) {
        highlight.SetEnabled(selected);
        text.color = selected ? selectedColor : notSelectedColor;
    };
    mark(*blueButton2P, *text2P, count == 2);
    mark(*blueButton3P, *text3P, count == 3);
    mark(*blueButton4P, *text4P, count == 4);
}

void PlayerCountUpdaterPnP::ShowSeats(int count) {
    // Seats one and two are never hidden. A count of 3 shows the third and hides the fourth.
    container3Obj->SetActive(count >= 3);
    container4Obj->SetActive(count >= 4);
    SetOutline(count);
}

}  // namespace pellamora
