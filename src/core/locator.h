#pragma once

#include <memory>

#include "core/logger.h"
#include "core/main_object.h"

namespace pellamora {

class GameStateMananger;
class GameStateProvider;
class IAudioService;
class IGameService;
class IMapService;
class INetworkService;
class IPersistentData;
class IPlayerService;
class ITextChatService;
class IUiService;

/// The service registry. It is filled once, and knows the services by their interfaces only.
struct Locator {
    static inline Handle<pellamora::GameSettings> GameSettings;
    static inline Handle<pellamora::DebugSettings> DebugSettings;
    static inline Handle<pellamora::CoroutineInvoker> CoroutineInvoker;
    static inline std::shared_ptr<pellamora::GameStateMananger> GameStateMananger;
    static inline std::shared_ptr<pellamora::GameStateProvider> GameStateProvider;
    static inline std::shared_ptr<IPersistentData> PlayerPrefs;
    static inline std::shared_ptr<CLogger::ILogger> ConsoleLogger;
    static inline std::shared_ptr<INetworkService> NetworkService;
    static inline std::shared_ptr<ITextChatService> TextChatService;
    static inline std::shared_ptr<IUiService> UiService;
    static inline std::shared_ptr<IAudioService> AudioService;

    // Empty until the first match, and replaced by each.
    static inline std::shared_ptr<IGameService> GameService;
    static inline std::shared_ptr<IMapService> MapService;
    static inline std::shared_ptr<IPlayerService> PlayerService;

    // Defined in app/, the one place that knows the concrete services.
    static void InitializeServices(Main& main);
    static void ReleaseServices();
};

/// Writes a line through the app's logger.
template <class... Args>
void Log(LogFilter filter, fmt::format_string<Args...> format, Args&&... args) {
    if (Locator::ConsoleLogger)
        Locator::ConsoleLogger->Log(filter, fmt::format(format, std::forward<Args>(args)...));
}
using engine::Log;

}  // namespace pellamora
