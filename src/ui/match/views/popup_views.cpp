#include "board/obstacles/views/avatars.h"
#include "core/locator.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit/widgets.h"
#include "ui/match/game_over_bg.h"
#include "ui/match/match_theme.h"
#include "ui/match/popup_avatar_selection.h"
#include "ui/match/popup_game_over.h"
#include "ui/match/popup_quit_match.h"
#include "ui/match/popup_reward_ad_not_loaded.h"
#include "ui/match/views/match_views.h"

namespace pellamora {
namespace {

using namespace kit;

Button& Clicking(Button& button) {
    return button.OnClick([] { PlayButtonSound(AudioManager::btnClick); });
}

GameObject& Backdrop(GameObject& parent) {
    return Picture(parent, "match/result_backdrop", Sized({1440, 2520})).Object();
}

ClipPlayer& Podium(GameObject& parent) {
    GameObject& podium = Box(parent, "Victory", At(kCentre, {0, 70}));
    podium.transform.scale = Vec2(1.15f);
    auto& winner = podium.Add<ClipPlayer>("characters/result");
    winner.autoPlay = false;
    return winner;
}

/// Sets the result up off screen: behind the transition for every colour, and during the cheer for the
/// winner's. The renderer readies such pictures a few at a time, so the real one does not have to draw them
/// all at once.
class Rehearsal final : public Component {
    void OnStart() override {
        const auto* popup = Object().GetInParent<PopupGameOver>();
        Backdrop(Object());
        for (const AvatarColor color : kAvatarColors) {
            if (popup && ColorOfAvatar(popup->PlayerColor) != color) continue;
            Podium(Object()).Play(ResultClipOf(Locator::GameSettings->MapToLoad, color));
        }
        Object().DestroyAfter(3.5);
    }
};

void BuildResult(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Hud, 4});
    root.Add<PointerTarget>();
    auto& result = root.Add<GameOverBg>();
    result.panelBg = Backdrop(root);
    result.victoryObject = Podium(root);

    result.title = Ribbon(root, "", At(kCentre, {0, 660}, {920, 230}), kOrange);
    result.title->Object().Parent()->Add<PopIn>();

    GameObject& plate =
        Shape(root, "Status", At(kCentre, {0, -505}, {680, 124}), shapes::Plate(kCream, 62)).Object();
    result.GameStatusText = Label(plate, "", Inset(100, 4, 100, 12), {.size = 60, .color = kInk});
    for (const float side : {-1.0f, 1.0f})
        Picture(plate, "match/star", At(kCentre, {side * 312, 6}, {132, 132}));
    plate.Add<PopIn>();
    for (GameObject* hidden : {result.panelBg.Get(), &result.victoryObject->Object(), &plate})
        hidden->SetActive(false);
}

void BuildGameOver(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Popup});
    auto& popup = root.Add<PopupGameOver>();
    Box(root, "Rehearsal", At(kCentre, {3000, 0})).Add<Rehearsal>();
    const auto wire = [&](Button& button, void (PopupGameOver::*action)()) -> Button& {
        button.Object().Add<PopIn>();
        return Clicking(button).OnClick(popup, action);
    };
    const auto at = [](float x, float width) { return At(kCentre, {x, -700}, {width, 170}); };
    popup.mainMenuBtn =
        wire(TextButton(root, "Ok", Tr("OK"), "check", at(-340, 320), kBlue), &PopupGameOver::OnClick_Ok);
    popup.replayBtn =
        wire(TextButton(root, "Replay", Tr("Replay"), "replay", at(82, 476)), &PopupGameOver::OnClick_Replay);
    popup.homeBtn =
        wire(TextButton(root, "Home", Tr("Home"), "home", at(-90, 640)), &PopupGameOver::OnClick_Home);
    popup.InstaBtn =
        wire(IconButton(root, "Social", "heart", at(422, 156), kPink), &PopupGameOver::OpenInsta);
}

void BuildQuitMatch(GameObject& root) {
    GameObject& panel = Dialog(root, Tr("Quit the game?"), {900, 900}, kOrange);
    auto& popup = root.Add<PopupQuitMatch>();
    Picture(panel, "characters/jungle@red", At(kTop, {0, -290}, {256, 320}));
    popup.Native_Panel = Box(panel, "Native_Panel", At(kTop, {0, -290}, {760, 320}));
    Clicking(
        TextButton(panel, "MoreApps", Tr("More games"), "gift", At(kBottom, {0, 335}, {620, 140}), kPurple))
        .OnClick(&PopupQuitMatch::OnClick_MoreApps);
    Clicking(TextButton(panel, "Yes", Tr("Yes"), "exit", At(kBottom, {-200, 165}, {360, 156}), kRed))
        .OnClick(&PopupQuitMatch::OnClick_Ok);
    Clicking(TextButton(panel, "No", Tr("No"), "play", At(kBottom, {200, 165}, {360, 156})))
        .OnClick(&PopupQuitMatch::OnClick_No)
        .OnClick(popup, &PopupQuitMatch::ClosePopup);
}

void BuildRewardAdNotLoaded(GameObject& root) {
    GameObject& panel = Dialog(root, Tr("No video yet"), {880, 880}, kBlue);
    auto& popup = root.Add<PopupRewardAdNotLoaded>();
    Picture(panel, "match/no_video", At(kTop, {8, -280}, {360, 300}))
        .Object()
        .Add<Sway>(Sway::Reach{.offset = {0, 6}}, 2.6f);
    Label(panel, Tr("No video is ready right now. Please try again in a little while."),
          At(kBottom, {0, 350}, {720, 180}), Ink());
    Clicking(TextButton(panel, "Ok", Tr("OK"), "check", At(kBottom, {0, 160}, {420, 156})))
        .OnClick(popup, &PopupRewardAdNotLoaded::OnClick_OK);
}

void BuildAvatarSelection(GameObject& root) {
    GameObject& panel = Dialog(root, Tr("The players"), {940, 660});
    auto& popup = root.Add<PopupAvatarSelection>();
    GameObject& row = Row(panel, "Avatars", At(kTop, {0, -260}, {820, 190}), 16);
    for (const AvatarColor color : kAvatarColors)
        Box(row, std::string(NameOf(color)), Sized({190, 190})).Add<Image>(PortraitOf("jungle", color));
    Clicking(TextButton(panel, "Ok", Tr("OK"), "check", At(kBottom, {0, 160}, {420, 156})))
        .OnClick(popup, &PopupAvatarSelection::OnClick_Confirm);
}

}  // namespace

void RegisterMatchPopups() {
    Templates().Register("ResultRehearsal", [](GameObject& root) {
        root.Add<Canvas>(Sorting{layer::Hud});
        Box(root, "Rehearsal", At(kCentre, {3000, 0})).Add<Rehearsal>();
    });
    Templates().Register("GameOverBg", BuildResult);
    Templates().Register("UI/Popups/GameOver", BuildGameOver);
    Templates().Register("UI/Popups/QuitMatch", BuildQuitMatch);
    Templates().Register("UI/Popups/RewardAdNotLoaded", BuildRewardAdNotLoaded);
    Templates().Register("UI/Popups/AvatarSelection", BuildAvatarSelection);
}

}  // namespace pellamora
