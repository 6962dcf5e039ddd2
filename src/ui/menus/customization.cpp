#include "ui/menus/customization.h"

#include "board/match.h"
#include "core/locator.h"
#include "engine/animation/rig.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

void CustomizationWindow::ChangeSprite(int colorNo) {
    Image& image = *costumizationwindow->Get<Image>();
    if (image.sprite == bgimages.at(colorNo)) return;
    image.sprite = bgimages.at(colorNo);
    for (Rig* character : costumizationwindow->GetAllInChildren<Rig>())
        character->SetPalettes(std::string(PaletteOf(AvatarColorFrom(colorNo))));
}

void CustomizationWindow::OnUpdate() {
    ApplyStoredColor();
    if (TakeBackPressForPanel()) Hide();
}

void CustomizationWindow::Hide() {
    Object().SetActive(false);
    hidden.Raise();
}

void CustomizationScreen::OnUpdate() {
    CustomizationWindow::OnUpdate();
    if (nameInputField->Value().empty()) UpdatePlayerName();
}

void CustomizationScreen::Onclick_done() {
    FlurryParameters::EventName = "Computer Mode";
    FlurryParameters::PlayerNumber = "2P";
    FlurryParameters::ThemeName = "JungleTheme_50_FirstLaunch";
    FlurryParameters::LogMatchEvent("Match Started");
    LoadingImage->SetActive(true);

    GameSettings& settings = *Locator::GameSettings;
    settings.MapToLoad = kTutorialBoard;
    settings.GameMode = GameMode::VS_COMPUTER;
    settings.MaxPlayerCount = 2;
    settings.MaxAiPlayerCount = settings.MaxPlayerCount - 1;
    OnStartGame.Raise();
}

}  // namespace pellamora
