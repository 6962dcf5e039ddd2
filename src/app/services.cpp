/*
 * Creates the services that the game reaches through Locator's statics, releases them again, and
 * builds the game states. The states hang on the provider, which is made last because it needs the
 * state manager.
 */
#include "board/states/gameplay_singleplayer.h"
#include "board/states/init_debug.h"
#include "board/states/load_singleplayer.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "online/chat/text_chat_service.h"
#include "online/match/gameplay_multiplayer_v2.h"
#include "online/match/load_multiplayer.h"
#include "online/service/relay_network_service.h"
#include "ui/audio/audio_service.h"
#include "ui/framework/menu_ui_service.h"
#include "ui/menus/menu_state.h"

namespace pellamora {

void Locator::InitializeServices(Main& main) {
    // These three are components that the main object must already carry. ReleaseServices leaves
    // them alone.
    CoroutineInvoker = main.Object().Get<pellamora::CoroutineInvoker>();
    GameSettings = main.Object().Get<pellamora::GameSettings>();
    DebugSettings = main.Object().Get<pellamora::DebugSettings>();
    PlayerPrefs = std::make_shared<PersistentDataPlayerPrefs>();
    ConsoleLogger = std::make_shared<CLogger::SNLLogger>();
    AudioService = std::make_shared<MusicService>();
    UiService = std::make_shared<MenuUiService>();
    NetworkService = std::make_shared<RelayNetworkService>();
    TextChatService = std::make_shared<RelayTextChat>();
    GameStateMananger = std::make_shared<pellamora::GameStateMananger>();
    GameStateProvider = std::make_shared<pellamora::GameStateProvider>(*GameStateMananger);
    Log(LogFilter::Info, "Services Initialized!");
}

// Runs after the engine's shutdown. The first three are not made by InitializeServices; the rest
// go in the reverse of the order it made them in, so the provider and its states go before the
// manager that they were built on.
void Locator::ReleaseServices() {
    PlayerService.reset();
    MapService.reset();
    GameService.reset();
    GameStateProvider.reset();
    GameStateMananger.reset();
    TextChatService.reset();
    NetworkService.reset();
    UiService.reset();
    AudioService.reset();
    ConsoleLogger.reset();
    PlayerPrefs.reset();
}

// Each state gets a provider that is still being filled, so a state's constructor must not look up
// its siblings: while Menu is built, GameState_LoadSinglePlayer is still empty.
GameStateProvider::GameStateProvider(GameStateMananger& manager) {
    GameState_Init = std::make_unique<Init>(manager, *this);
    GameState_InitDebug = std::make_unique<InitDebug>(manager, *this);
    GameState_Menu = std::make_unique<Menu>(manager, *this);
    GameState_LoadSinglePlayer = std::make_unique<LoadSingleplayer>(manager, *this);
    GameState_LoadMultiplayer = std::make_unique<LoadMultiplayer>(manager, *this);
    GameState_GameplaySingleplayer = std::make_unique<GameplaySingleplayer>(manager, *this);
    GameState_GameplayMultiplayer = std::make_unique<GameplayMultiplayerV2>(manager, *this);
}

}  // namespace pellamora
