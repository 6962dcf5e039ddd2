/*
 * Runs the windowed game from its flags to its exit code. Play builds the application, sees to a
 * local room server if the run uses one, and keeps the network state fresh while the window runs.
 * An exception from any of these steps ends up in main.
 */
#include <cstdio>

#include "app/application.h"
#include "app/flags.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "rooms/client/local_server.h"

namespace pellamora {
namespace {

/// Keeps the engine's reachability true to the device's network.
class ReachabilityWatch : public Tracked {
public:
    ReachabilityWatch() {
        // A server on this machine needs no network.
        if (!IsLoopback(ServerAddress())) Platform().frameBegan.Subscribe(*this, &ReachabilityWatch::Poll);
    }

private:
    static bool IsLoopback(std::string_view address) {
        const std::string_view host = address.substr(std::min(address.find("//") + 2, address.size()));
        // The numeric forms are matched by prefix, since all of 127 is loopback. The name is cut
        // at its port or path and compared whole: localhost:7654 matches, localhosting does not.
        return host.starts_with("127.") || host.starts_with("[::1]") ||
               host.substr(0, host.find_first_of(":/")) == "localhost";
    }

    void Poll() {
        // Probes at most once a second of real time. nextPoll_ starts at 0, so the first frame
        // already probes.
        if (Time().RealNow() < nextPoll_) return;
        nextPoll_ = Time().RealNow() + 1;
        Platform().SetReachability(ProbeReachability());
    }

    double nextPoll_ = 0;
};

/// With no server named anywhere, two windows on one machine still find each other.
std::unique_ptr<rooms::LocalServer> KeepLocalServer() {
    if (!UsesLocalServer()) return nullptr;
    const auto address = rooms::ParseServerAddress(ServerAddress());
    if (!address) throw std::runtime_error("settings.toml: server.local_address is not a ws:// address");
    const auto program = rooms::LocalServer::InstalledProgram();
    auto server = std::make_unique<rooms::LocalServer>(program, address->endpoint.port);
    // A server that does not answer costs only the online play; the game still starts.
    if (!server->IsAnswering()) LogWarning("Cannot start {}, so there is no online play", program.string());
    return server;
}

void Play(const LaunchOptions& options) {
    // Built first and so destroyed last: the watch and then the local server are gone before the
    // engine shuts down.
    Application application(options);
    const auto localServer = KeepLocalServer();
    const ReachabilityWatch watch;
    RunInWindow(application.GetEngine(), {.title = "Pellamora",
                                          .icon = Sprite("icon"),
                                          .size = options.size.value_or(kDefaultWindowSize),
                                          .fitsDesktop = !options.size});
}

}  // namespace
}  // namespace pellamora

// The try covers the whole body, so an unusable data folder ends as one line on stderr and code 1,
// while bad flags return their own code through ParseFlags.
int main(int argc, char** argv) try {
    const auto flags = pellamora::ParseFlags(argc, argv, /*driven=*/false);
    if (const int* exitCode = std::get_if<int>(&flags)) return *exitCode;
    pellamora::Play(std::get<pellamora::LaunchOptions>(flags));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pellamora: %s\n", error.what());
    return 1;
}
