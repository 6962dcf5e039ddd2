#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/storage/data_node.h"

namespace pellamora {

/// How this run was started: the flags, with their defaults filled in.
struct LaunchOptions {
    std::string dataFolder;
    std::string assetsFolder;
    std::optional<std::uint64_t> seed;
    /// Of the window; the default size when not given.
    std::optional<Vec2> size;
    /// Such as "en"; empty for the system's.
    std::string language;
    /// ws:// or wss://; empty when no flag names one.
    std::string server;
    /// Shows the developer's aids.
    bool developer = false;
    /// Steered by a script: starts no server, and opens no outside program.
    bool driven = false;
};

LaunchOptions& Launch();

/// assets/settings.toml: addresses, ids and links.
const DataNode& AppSettings();

/// Only where neither the flag nor the settings name a server does the game start one of its own.
bool UsesLocalServer();
/// The room server's ws:// or wss:// address; empty for a driven run that was given none.
std::string ServerAddress();
/// The address that a setting holds, with "{server}" standing for the room server's web address.
/// Empty when it needs that server and there is none.
std::string WebAddress(const DataNode& setting);

/// "1.0.0"
std::string_view AppVersion();

}  // namespace pellamora
