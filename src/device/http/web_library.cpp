/*
 * Loads libcurl at run time and fills a table of its functions, once per process. Get and
 * LoadAhead share that one load, whichever comes first.
 */
#include "device/http/web_library.h"

#include <optional>

#include "engine/base/late_library.h"
#include "engine/base/log.h"

namespace device {
namespace {

std::optional<WebLibrary> Load() {
    // Static, so that it outlasts this call, as the function pointers taken from it do.
    static engine::LateLibrary file("libcurl.so.4");
    WebLibrary web;
    // The search stops at the first name not found, and a partly filled table is never returned.
    const bool found =
        file.Find(web.easyInit, "curl_easy_init") && file.Find(web.easyCleanup, "curl_easy_cleanup") &&
        file.Find(web.easySetopt, "curl_easy_setopt") && file.Find(web.easyGetinfo, "curl_easy_getinfo") &&
        file.Find(web.easyStrerror, "curl_easy_strerror") && file.Find(web.multiInit, "curl_multi_init") &&
        file.Find(web.multiCleanup, "curl_multi_cleanup") &&
        file.Find(web.multiAddHandle, "curl_multi_add_handle") &&
        file.Find(web.multiRemoveHandle, "curl_multi_remove_handle") &&
        file.Find(web.multiPerform, "curl_multi_perform") && file.Find(web.multiPoll, "curl_multi_poll") &&
        file.Find(web.multiInfoRead, "curl_multi_info_read") && file.Find(web.url, "curl_url") &&
        file.Find(web.urlCleanup, "curl_url_cleanup") && file.Find(web.urlSet, "curl_url_set") &&
        file.Find(web.urlGet, "curl_url_get") && file.Find(web.free, "curl_free");
    decltype(&curl_global_init) globalInit = nullptr;
    // Its global set-up is not safe beside other threads' use, so it comes with the loading, once.
    if (found && file.Find(globalInit, "curl_global_init") && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        return web;
    engine::LogWarning("Cannot load the web library: {}",
                       file.Error().empty() ? "set-up failed" : file.Error());
    return std::nullopt;
}

}  // namespace

const WebLibrary* WebLibrary::Get() {
    // The language runs this initialiser once and makes other threads wait for it. A failed load
    // is remembered too, so it is not tried again.
    static const std::optional<WebLibrary> library = Load();
    return library ? &*library : nullptr;
}

std::shared_future<const WebLibrary*> WebLibrary::LoadAhead() {
    // With std::async, letting go of the last copy of the future waits for the thread to finish.
    return std::async(std::launch::async, &WebLibrary::Get).share();
}

}  // namespace device
