/*
 * Assembles the gameplay scene: camera, sounds, controllers, board, top bar and panels.
 * BuildGameplayScene puts the controllers on one object first, because the builders after that
 * fill in their references or bind buttons to their methods. A static flag chooses between
 * OnlineLink and GameLink, and the online case also gets a turn clock, notices and a popup. The
 * leave button in the top bar and the exit dialog work through the same ExitController.
 */
#include "engine/render/camera.h"
#include "publisher/views/native_ad_views.h"
#include "tankgame/online/join_or_create_room.h"
#include "tankgame/online/online_link.h"
#include "tankgame/play/add_delay.h"
#include "tankgame/play/camera.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/screens/game_menu.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/views/board_view.h"
#include "tankgame/views/scenes.h"
#include "tankgame/views/victory_view.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

using namespace kit;

constexpr Vec2 kRoundButton{114, 126};
// Above the dice.
constexpr int kTimerOrder = 40;

void BuildCamera(GameObject& object) {
    object.Add<Camera>().background = Color::Hex(0x1fa3e0);
    object.Add<CameraSizeHandler>();
    object.Add<CameraShake>();
}

void AddSounds(Scene& scene) {
    GameObject& effects = scene.AddObject("SFXController");
    // Two sources on one object, added before the controller: SFXController takes the first for
    // effects and the second for victory.
    effects.Add<AudioSource>();
    effects.Add<AudioSource>();
    effects.Add<SFXController>();

    GameObject& surf = scene.AddObject("GameBgSound");
    // Set to loop, but started by the controller and not here, so that the music switch can keep
    // it silent.
    surf.Add<AudioSource>(AudioClip("tanks/surf")).loop = true;
    surf.Add<GameBgSoundController>();
}

Image& AddSwitch(GameObject& bar, std::string id, float x, GameButtons& buttons,
                 void (GameButtons::*action)()) {
    // All three switches are built with the music icon. GameButtons gets the image itself, and
    // BuildTopBar hands it the sprites for both states.
    Button& button = IconButton(bar, std::move(id), "music", At(kTopRight, {x, -76}, kRoundButton));
    button.OnClick(buttons, action);
    return *button.face->Find("Icon")->Get<Image>();
}

GameObject& BuildTopBar(Scene& scene, ExitController& exit) {
    GameObject& bar = scene.AddObject("TopBar");
    bar.Add<Canvas>(Sorting{layer::Hud});
    IconButton(bar, "Leave", "back", At(kTopLeft, {84, -76}, kRoundButton), kOrange)
        .OnClick(exit, &ExitController::showExitPanel);

    auto& buttons = bar.Add<GameButtons>();
    // The places count from the right edge in steps of 132, which leaves 18 between buttons 114
    // wide.
    buttons.MusicSprite = AddSwitch(bar, "Music", -348, buttons, &GameButtons::MusicClicked);
    buttons.SfxSprite = AddSwitch(bar, "SFX", -216, buttons, &GameButtons::SfxClicked);
    buttons.forwardSprite = AddSwitch(bar, "Speed", -84, buttons, &GameButtons::forwardClicked);
    buttons.MusicOn = IconSprite("music", kBlue);
    buttons.MusicOff = IconSprite("music-off", kBlue);
    buttons.SfxOn = IconSprite("sound", kBlue);
    buttons.SfxOff = IconSprite("sound-off", kBlue);
    buttons.oneX = Sprite("tanks/speed#one");
    buttons.twoX = Sprite("tanks/speed#two");
    return bar;
}

GameObject& AddOwnAd(GameObject& panel, const Transform& place, ExitController& exit) {
    Button& ad = BareButton(panel, "MoreGames", place);
    ad.OnClick(exit, &ExitController::GotoMainGame);
    Shape(*ad.face, "Frame", Fill(), shapes::Plate(kTeal, 36));
    Picture(*ad.face, "publisher/apps/tolvane", At(kTop, {0, -225}, {390, 390}));
    Label(*ad.face, Tr("Get Tolvane"), At(kBottom, {0, 62}, {640, 90}), Outlined(52, kTeal));
    return ad.Object();
}

void BuildExitPanel(Scene& scene, ExitController& exit) {
    GameObject& root = scene.AddObject("ExitPanel");
    GameObject& panel = Dialog(root, Tr("Leave the battle?"), {900, 1020});
    // The own ad and the native ad share this slot, and would cover each other if both were shown.
    const Transform slot = At(kTop, {0, -420}, {760, 540});
    // The controller gets the root and not the inner panel, so switching it takes the whole dialog
    // along.
    exit.exitPanel = root;
    exit.snlAd = AddOwnAd(panel, slot, exit);
    exit.nativeAd_Panel = Box(panel, "NativeAd_Panel", slot);
    publisher::AddTankExitAd(*exit.nativeAd_Panel);
    TextButton(panel, "Yes", Tr("Yes"), "exit", At(kBottom, {-195, 165}, {360, 160}), kRed)
        .OnClick(exit, &ExitController::onYesClick);
    TextButton(panel, "No", Tr("No"), "play", At(kBottom, {195, 165}, {360, 160}))
        .OnClick(exit, &ExitController::onNoClick);
}

GameObject& Notice(GameObject& hud, std::string name, std::string text, float y, const Hue& hue,
                   float roomOnTheRight = 0) {
    // The label's right inset grows by the room asked for: 150 gives 174 free units, enough for
    // the 130-wide label that the waiting notice carries there.
    GameObject& notice =
        Shape(hud, std::move(name), At(kCentre, {0, y}, {860, 150}), shapes::Plate(hue, 44)).Object();
    Label(notice, std::move(text), Inset(24, 20, 24 + roomOnTheRight, 20), Outlined(52, hue));
    return notice;
}

// The turn clock at the dice, the notices of online play and the popup of a player who is out.
void BuildOnlineHud(Scene& scene, OnlineLink& link) {
    GameObject& timer = scene.AddObject("TurnTimer");
    // A little wider than the dice's collider of 3 by 2.8, and not under a canvas as the notices
    // are.
    timer.transform.size = {3.4f, 3.4f};
    auto& ring = timer.Add<Image>(shapes::Ring(Color::Hex(0xffffff), 170, 26));
    ring.fill = Image::Fill::Clockwise;
    ring.sorting = {layer::Effects, kTimerOrder};
    link.timerGameObject = timer;
    link.timerImage = ring;

    GameObject& hud = scene.AddObject("OnlineHud");
    hud.Add<Canvas>(Sorting{layer::Hud, 1});
    // The notices are 150 high and 170 apart, so all three can be seen at once.
    link.timeOut = Notice(hud, "TimeOut", Tr("Time is up! The turn is played for you."), 420, kOrange);
    link.opponentLeft = Notice(hud, "OpponentLeft", Tr("A player has left the battle."), 250, kPurple);
    link.waitingForConnection =
        Notice(hud, "WaitingForConnection", Tr("Waiting for the network..."), 80, kBlue, 150);
    // Built empty; OnlineLink holds the label, so its text can change while the notice stays.
    link.waitingForConnectionText =
        Label(*link.waitingForConnection, "", At(kRight, {-95, 0}, {130, 110}), Outlined(64, kRed));

    GameObject& popup = scene.AddObject("InactivePopUp");
    GameObject& panel = Dialog(popup, Tr("You are out"), {880, 760}, kRed);
    Label(panel, Tr("You were away too long, so the battle went on without you."),
          At(kCentre, {0, 20}, {740, 220}), Ink(46));
    TextButton(panel, "Home", Tr("Home"), "home", At(kBottom, {0, 150}, {420, 150}), kOrange)
        .OnClick(link, &OnlineLink::GoHome);
    link.inactivePopUp = popup;
}

}  // namespace

void BuildGameplayScene(Scene& scene) {
    AddLastingObjects(scene);
    scene.AddObject("Main Camera", BuildCamera);
    AddSounds(scene);

    GameObject& controller = scene.AddObject("GameController");
    // The flag must be settled before the scene is built, since changing it later does not swap
    // the link.
    if (JoinOrCreateRoom::isOnlineMultiplayer) {
        BuildOnlineHud(scene, controller.Add<OnlineLink>());
    } else {
        controller.Add<GameLink>();
    }
    controller.Add<AddDelay>();
    auto& game = controller.Add<GameVariables>();
    auto& exit = controller.Add<ExitController>();

    BuildBoard(scene, game);
    // The reference named backBtn gets the whole bar, so hiding it takes the switches away with
    // the leave button.
    game.backBtn = BuildTopBar(scene, exit);
    game.VictoryPanel = BuildVictoryPanel(scene);
    BuildExitPanel(scene, exit);
}

}  // namespace pellamora::Brastow
