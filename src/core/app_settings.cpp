/*
 * Holds the launch options and the settings file, and derives the server addresses from them. A
 * server named by a flag comes before one in the settings.
 */
#include "core/app_settings.h"

namespace pellamora {

LaunchOptions& Launch() {
    static LaunchOptions options;
    return options;
}

const DataNode& AppSettings() {
    // Read at the first call and then kept for the whole run.
    static const DataNode settings = DataNode::Load("settings.toml");
    return settings;
}

bool UsesLocalServer() {
    return !Launch().driven && Launch().server.empty() && AppSettings()["server"]["address"].Text().empty();
}

std::string ServerAddress() {
    if (Launch().driven || !Launch().server.empty()) return Launch().server;
    return AppSettings()["server"][UsesLocalServer() ? "local_address" : "address"].Text();
}

std::string WebAddress(const DataNode& setting) {
    constexpr std::string_view kPlaceholder = "{server}";
    std::string address = setting.Text();
    if (!address.starts_with(kPlaceholder)) return address;

    std::string server = ServerAddress();
    if (!server.starts_with("ws")) return {};
    // Avoids a double slash when the text after the placeholder begins with one.
    if (server.ends_with('/')) server.pop_back();
    // Only the first two letters are swapped, so ws becomes http and wss becomes https.
    return address.replace(0, kPlaceholder.size(), server.replace(0, 2, "http"));
}

std::string_view AppVersion() {
    return PELLAMORA_VERSION;
}

}  // namespace pellamora
