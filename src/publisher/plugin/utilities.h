#pragma once

#include "core/prelude.h"

/// The plugin's general services. Their routines run on the PluginManager, and no path leaves its folder.
namespace pellamora::WendralPlugin::Utilities {

struct Response {
    std::string url;
    /// Empty on success.
    std::string error;
    /// The body, which is also its text.
    std::string bytes;
};

RoutineHandle StartCoroutine(Routine routine);

/// Looks in the data folder, then on the server, then among the assets; `action` gets null when all fail.
RoutineHandle GetDataFromCacheOrInternetOrAssets(std::string server, std::string path,
                                                 std::function<void(const Response*)> action);

/// Calls `action` whether or not the request failed.
Routine GET(std::string url, std::function<void(const Response&)> action);
void SendGetRequest(std::string url, std::function<void(const Response&)> action);

/// These create no folders.
bool SaveDataInPersistantStorage(const std::string& pathInStorage, std::string_view data);
bool SaveTextInPersistantStorage(const std::string& pathInStorage, std::string_view content);

/// The well-known sites of the settings.
std::vector<std::string> ProbeAddresses();
/// Tries the addresses in turn, and calls `action` once.
void CheckInternetConnection(std::function<void(bool)> action,
                             std::vector<std::string> probes = ProbeAddresses());

}  // namespace pellamora::WendralPlugin::Utilities
