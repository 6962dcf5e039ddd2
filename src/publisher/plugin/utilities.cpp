/*
 * Runs requests and file lookups as routines on the PluginManager, which must exist before one is
 * started. GET is the common step: the three-source lookup and the connection probe both await it
 * and read the outcome in its callback. Relative paths pass through PathIn, so one that would
 * leave its folder finds and saves nothing.
 */
#include "publisher/plugin/utilities.h"

#include "core/app_settings.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "publisher/plugin/plugin_manager.h"

namespace pellamora::WendralPlugin::Utilities {
namespace {

using promotion::Path;
using promotion::PathIn;

std::optional<Response> FromFolder(const Path& folder, const std::string& path) {
    // Refuses paths such as "../a" or "/a", which then count as not found.
    const std::optional<Path> file = PathIn(folder, path);
    if (!file) return std::nullopt;
    const std::string url = "file:///" + file->string();
    PluginManager::Log("Downloading from " + url);
    if (std::optional<std::string> bytes = ReadFile(*file))
        return Response{.url = url, .bytes = std::move(*bytes)};
    PluginManager::Log("File not found at " + file->string());
    return std::nullopt;
}

// A file in the data folder ends the search, even when the server has a newer one. A server answer
// is saved under the same path, so that the next call can find it there; if saving fails, the
// answer is still handed on.
Routine FromThreeSources(std::string server, std::string path, std::function<void(const Response*)> action) {
    std::optional<Response> found = FromFolder(Platform().DataFolder(), path);
    if (!found && Platform().IsReachable()) {
        co_await GET(server + "/" + path, [&](const Response& response) {
            if (!response.error.empty()) return PluginManager::Log(response.error);
            SaveDataInPersistantStorage(path, response.bytes);
            found = response;
        });
    }
    if (!found) found = FromFolder(assets::PathOf(""), path);
    // The pointer leads into this routine's frame, so it is valid only during the call.
    action(found ? &*found : nullptr);
}

// Stops at the first address that answers: if the second of three does, the third is not asked. An
// empty list reports false.
Routine Probe(std::vector<std::string> addresses, std::function<void(bool)> action) {
    bool answered = false;
    for (const std::string& address : addresses) {
        co_await GET(address, [&](const Response& response) { answered = response.error.empty(); });
        if (answered) break;
    }
    action(answered);
}

}  // namespace

RoutineHandle StartCoroutine(Routine routine) {
    return PluginManager::Instance->StartRoutine(std::move(routine));
}

RoutineHandle GetDataFromCacheOrInternetOrAssets(std::string server, std::string path,
                                                 std::function<void(const Response*)> action) {
    return StartCoroutine(FromThreeSources(std::move(server), std::move(path), std::move(action)));
}

Routine GET(std::string url, std::function<void(const Response&)> action) {
    PluginManager::Log("Sending GET request to " + url);
    device::Download download;
    co_await promotion::Fetch(url, {}, &download);
    action({url, download.error, download.bytes});
}

void SendGetRequest(std::string url, std::function<void(const Response&)> action) {
    StartCoroutine(GET(std::move(url), std::move(action)));
}

bool SaveDataInPersistantStorage(const std::string& pathInStorage, std::string_view data) {
    const std::optional<Path> file = PathIn(Platform().DataFolder(), pathInStorage);
    std::error_code ignored;
    // For "a/b" the folder "a" must exist already; otherwise nothing is written and the result is
    // false.
    if (!file || !std::filesystem::is_directory(file->parent_path(), ignored) ||
        !promotion::Save(*file, data))
        return false;
    PluginManager::Log("Saved " + pathInStorage);
    return true;
}

bool SaveTextInPersistantStorage(const std::string& pathInStorage, std::string_view content) {
    return SaveDataInPersistantStorage(pathInStorage, content);
}

std::vector<std::string> ProbeAddresses() {
    std::vector<std::string> addresses;
    for (const DataNode& each : AppSettings()["promotion"]["probes"].Items())
        addresses.push_back(WebAddress(each));
    return addresses;
}

void CheckInternetConnection(std::function<void(bool)> action, std::vector<std::string> probes) {
    StartCoroutine(Probe(std::move(probes), std::move(action)));
}

}  // namespace pellamora::WendralPlugin::Utilities
