/*
 * Drives the main menu and the screens it leads to, in a whole app, and checks both what the
 * player can tap and the shared settings that a match would start from. Later tests restart the
 * app to see that the sound switches hold, and put it in a room with a guest to see which calls
 * and events start a match. Flags, settings and services are global, so several tests set them
 * directly in place of playing through the situation that would.
 */
#include "board/piece/player_input.h"
#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "online/lobby/popup_reconnecting.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "publisher/analytics/init_flurry.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"
#include "ui/menus/customization.h"
#include "ui/menus/menu_state.h"

namespace pellamora {
namespace {

using namespace testing_support;

bool IsMuted(SoundType type, std::string_view name) {
    return AudioManager::instance->SourceOf(type, name)->mute;
}

TEST(MainMenu, EachModeWritesItsSettingsAndNamesItsAnalytics) {
    struct Case {
        const char* id;
        GameMode mode;
        int computers;
        const char* eventName;
    };
    // The public match sends nothing, and so keeps the name of the mode before it.
    const Case kCases[]{{"VsComputer", GameMode::VS_COMPUTER, 1, "Computer Mode"},
                        {"BotMatch", GameMode::ONLINE1, 0, "Online Multiplayer Mode"},
                        {"PassAndPlay", GameMode::PASS_AND_PLAY, 0, "Local Multiplayer Mode"},
                        {"Online", GameMode::ONLINE, 0, "Local Multiplayer Mode"}};
    App app;
    ReachMainMenu(app);
    // The order of the cases counts: the last one expects the name that PassAndPlay left behind.
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.id);
        // A value that no case expects, so that the 2 below must have been written by the tap.
        Locator::GameSettings->MaxPlayerCount = 4;
        app.Tap(each.id);
        EXPECT_EQ(app.State()["screen"], "LevelSelection");
        EXPECT_EQ(Locator::GameSettings->GameMode, each.mode);
        EXPECT_EQ(Locator::GameSettings->MaxPlayerCount, 2);
        EXPECT_EQ(Locator::GameSettings->MaxAiPlayerCount, each.computers);
        EXPECT_EQ(FlurryParameters::EventName, each.eventName);
        EXPECT_EQ(app.CanTap("Avatar"), each.mode == GameMode::VS_COMPUTER);
        app.Tap("Back");
    }
}

TEST(MainMenu, OneBackPressGoesBackOneLevel) {
    struct Case {
        std::vector<std::string> taps;
        /// A control that marks where the press must end.
        const char* landmark;
    };
    const Case kCases[]{{{"VsComputer"}, "Brastow"},
                        {{"VsComputer", "Theme:Snow"}, "Avatar"},
                        {{"VsComputer", "Avatar"}, "Avatar"},
                        {{"VsComputer", "Board:BasicTheme"}, "Brastow"},
                        {{"PassAndPlay", "Board:BasicTheme"}, "Brastow"}};
    App app;
    ReachMainMenu(app);
    // The cases share one app, so each has to begin on the main menu and the loop goes back there
    // at its end.
    for (const Case& each : kCases) {
        for (const std::string& id : each.taps) app.TapWhenReady(id);
        app.Back();
        app.Step(0.5);
        ASSERT_TRUE(app.CanTap(each.landmark)) << each.taps.back();
        // A press that led to the level selection leaves one more level to go; from the main menu
        // another tap would leave the scene.
        if (app.State()["screen"] != "MainMenu") app.Tap("Back");
    }
    app.Back();
    app.Step(0.5);
    EXPECT_EQ(app.State()["scene"], "FirstScene");
    EXPECT_EQ(app.State()["screen"], nullptr);
    // The press that left the menu must not also open the exit panel of the scene it arrives in.
    EXPECT_FALSE(app.CanTap("Yes"));
}

TEST(MainMenu, TheBackKeyClosesAPopupBeforeThePanelBeneathIt) {
    App app;
    // Without a network no reward ad can load, so tapping this board brings up the popup over the
    // open theme panel.
    app.Do("network off");
    ReachMainMenu(app);
    for (const char* id : {"VsComputer", "Theme:Snow", "Board:SnowTheme_Snakes"}) app.Tap(id);
    ASSERT_EQ(app.State()["popup"], "RewardAdNotLoaded");
    app.Back();
    EXPECT_EQ(app.State()["popup"], nullptr);
    // The board can still be tapped, so the press closed the popup and not the panel beneath it.
    EXPECT_TRUE(app.CanTap("Board:SnowTheme"));
}

TEST(MainMenu, TheFirstPlayScreenReturnsUntilItIsDoneAndStartsOneTutorial) {
    App app;
    for (const char* id : {"ConsentTick", "ConsentConfirm", "Play"}) app.TapWhenReady(id);
    app.Step(0.5);
    EXPECT_FALSE(app.CanTap("VsComputer"));
    app.Back();
    app.Step(0.5);
    // Going back leaves the first-play screen without completing it, which is why it appears again
    // on the next Play.
    EXPECT_FALSE(app.CanTap("Done"));

    // PassAndPlay changes the game mode on the way. The two Backs lead out to the home screen, and
    // Play then shows the first-play screen a second time.
    for (const char* id : {"PassAndPlay", "Back", "Back", "Play", "Done"}) TapPastAds(app, id);
    app.Step(1);
    // The screen has been shown twice by now. If both showings reacted to Done, this count would
    // be 2.
    EXPECT_EQ(app.Logged("Loading Gameplay"), 1);
    EXPECT_EQ(app.Logged("2P_JungleTheme_50_FirstLaunch"), 1);
    EXPECT_EQ(Locator::GameSettings->MapToLoad, "JungleTheme_TutorialScene");
    // The tutorial sets its own mode, whatever was chosen before it.
    EXPECT_EQ(Locator::GameSettings->GameMode, GameMode::VS_COMPUTER);
    EXPECT_EQ(Locator::GameSettings->MaxAiPlayerCount, 1);
    // A handler left here would start another game on the next use of the customization screen.
    EXPECT_EQ(CustomizationScreen::OnStartGame.SubscriberCount(), 0);
}

TEST(MainMenu, ShowsTheFirstPendingPopupAndClearsEveryFlag) {
    App app;
    ReachMainMenu(app);

    // Where two flags are set, one popup is expected. The last case sets none and expects none,
    // which holds if the earlier cases cleared their flags, including those that lost to another.
    const std::pair<std::vector<bool*>, Json> kCases[]{
        {{&PlayerInput::playerKicked, &PlayerInput::playerDisconnected}, "InActive"},
        {{&PlayerHud::wifiDisconnected, &PlayerInput::playerKicked}, "NetworkDisconnect"},
        {{&PopupReconnecting::playerDisconnected}, "NetworkDisconnect"},
        {{}, nullptr}};
    for (const auto& [flags, popup] : kCases) {
        for (bool* flag : flags) *flag = true;
        // Frees the place of the popup from the case before; otherwise the next one could not be
        // shown.
        Locator::UiService->Reset();
        Scenes().Load("Menu");
        app.Step(0.1);
        EXPECT_EQ(app.State()["popup"], popup);
    }
}

TEST(MainMenu, TheSettingsMuteMusicAndEffectsApartAndFoldAwayOnATapElsewhere) {
    App app;
    ReachMainMenu(app);
    EXPECT_FALSE(app.CanTap("Music"));
    app.Tap("Settings");
    app.Step(0.6);
    app.Tap("Music");
    EXPECT_TRUE(IsMuted(SoundType::BgMusics, AudioManager::mainBg));
    EXPECT_FALSE(IsMuted(SoundType::OtherSounds, AudioManager::diceSound));
    app.Tap("Sound");
    app.Tap("Music");
    EXPECT_FALSE(IsMuted(SoundType::BgMusics, AudioManager::mainBg));
    EXPECT_TRUE(IsMuted(SoundType::OtherSounds, AudioManager::diceSound));
    EXPECT_EQ(Prefs().GetInt("isMusicOn"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("isSoundOn", -1), 0);

    // The second tap's fold must not hide the panel once it has been opened again.
    app.Do("tap 270 20");
    app.Step(0.4);
    app.Tap("Settings");
    app.Step(0.15);
    EXPECT_FALSE(app.CanTap("Sound"));
    app.Tap("Settings");
    app.Step(1);
    EXPECT_TRUE(app.CanTap("Sound"));
}

TEST(MainMenu, SwitchesTurnedOffHoldFromTheFirstFrameOfTheNextLaunch) {
    // Declared ahead of both apps, so the folder is still there when the second one reads it and
    // is removed after that one has ended.
    const TempFolder folder;
    {
        AppProcess app({.dataFolder = folder.Path()});
        ReachMainMenu(app);
        app.Tap("Settings");
        app.Step(0.6);
        app.Tap("Music");
        app.Tap("Sound");
    }
    // The first app ended with the block above, so this one knows of the switches only through the
    // folder.
    AppProcess app({.dataFolder = folder.Path()});
    std::vector<std::string> heard;
    // Collects the sounds reported after each command, so that one heard for a moment is not lost
    // among later states.
    const auto listen = [&](const std::string& command) {
        const Json answer = app.Do(command);
        for (const Json& clip : answer["state"]["sounds"]) heard.push_back(clip);
    };
    // Single frames for about four seconds, as a sound in the first frames could be over before
    // the end of a longer step.
    for (int frame = 0; frame < 240; ++frame) listen("step 0.0167");
    listen("tap Play");
    // Waits up to five seconds for the main menu, still listening. The assertion below keeps a
    // launch that got stuck from passing as a silent one.
    for (int tenth = 0; tenth < 50 && app.State()["screen"] != "MainMenu"; ++tenth) listen("step 0.1");
    listen("step 1");
    ASSERT_EQ(app.State()["screen"], "MainMenu");
    EXPECT_THAT(heard, testing::IsEmpty());
}

/// The app as the host of a room with one guest, on the main menu.
class MenuInRoom : public testing::Test {
protected:
    /// Stands in for the online loading state.
    struct Loading final : GameState {
        using GameState::GameState;
        // The name appears in the log line that the tests count.
        std::string_view Name() const override { return "Loading"; }
        void Enter() override {}
        void Exit() override {}
    };

    // Each step needs the one before it: a room needs a connection, and the guest needs the room's
    // name. The waits are needed because the service answers in its own time. The loading state is
    // replaced first, so that starting a match is logged but loads nothing.
    MenuInRoom() {
        ReachMainMenu(app);
        GameStateProvider& states = *Locator::GameStateProvider;
        states.GameState_LoadMultiplayer = std::make_unique<Loading>(*Locator::GameStateMananger, states);
        Locator::NetworkService->Connect();
        app.StepUntil("a connection", [] { return Locator::NetworkService->IsConnected(); });
        Locator::NetworkService->CreateCustomRoom();
        app.StepUntil("a room", [] { return Locator::NetworkService->IsJoinedToRoom(); });
        guest.JoinRoom(Locator::GameSettings->CustomRoomName);
        app.StepUntil("the guest", [this] { return guest.InRoom(); });
    }

    // Built before the app and destroyed after it, so the rooms exist for as long as the app may
    // use them.
    InProcessRooms server;
    App app{{.server = "ws://127.0.0.1:1"}};
    rooms::Client& guest = server.AddPlayer("Guest");
};

TEST_F(MenuInRoom, TheHostReadyEventAloneStartsTheMatchAndOnlyOnce) {
    // Both events come from the guest, and neither may start the match on the host.
    guest.RaiseEvent(CodeOf(NetworkEvent::GAME_START), {}, rooms::Receivers::All);
    guest.RaiseEvent(CodeOf(NetworkEvent::ON_HOST_READY), {}, rooms::Receivers::All);
    app.Step(0.5);
    EXPECT_EQ(app.Logged("Game State - Loading"), 0);

    auto& menu = dynamic_cast<Menu&>(*Locator::GameStateProvider->GameState_Menu);
    menu.StartFriendsMatch();
    // The second call, as from a double tap, must not enter the loading state again.
    menu.StartFriendsMatch();
    app.Step(0.5);
    EXPECT_EQ(app.Logged("Game State - Loading"), 1);
}

TEST_F(MenuInRoom, TheChosenBoardReachesTheRoomAndTheMainMenuLeavesIt) {
    app.Tap("PassAndPlay");
    // The tap was the way to the level selection, but it set the local mode. The choice of a board
    // is shared with a room in the friends mode, so the mode is set after the tap.
    Locator::GameSettings->GameMode = GameMode::PLAY_WITH_FRIENDS;
    ChooseBoard(app, "EgyptTheme");
    app.Step(0.5);
    // Read from the guest's side, so the value has travelled through the server and was not just
    // stored by the host.
    EXPECT_EQ(guest.CurrentRoom()->properties.at("mn"), rooms::Value("EgyptTheme"));

    // Showing the main menu is enough to leave the room; no call to the network service is made
    // here.
    Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
    app.Step(0.5);
    EXPECT_FALSE(Locator::NetworkService->IsJoinedToRoom());
}

}  // namespace
}  // namespace pellamora
