// The server program itself, as the game and an operator meet it.
#include <chrono>
#include <csignal>
#include <thread>

#include "core/locator.h"
#include "online/service/network_service.h"
#include "rooms/client/local_server.h"
#include "rooms/client/websocket_transport.h"
#include "support/app/app.h"
#include "support/app/room_servers.h"

namespace pellamora {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;

TEST(RealServer, FramesThatRaceAheadStillConnectInTimeAndSigtermEndsItCleanly) {
    ServerProcess server;
    App app({.server = server.Address()});
    app.StepUntil("the services", [] { return Locator::NetworkService != nullptr; });
    Locator::NetworkService->Connect();
    app.StepUntil(
        "the connection", [] { return Locator::NetworkService->IsConnected(); }, 10);
    Locator::NetworkService->CreateCustomRoom();
    app.WaitFor("actor", 1, 10);

    // The app is still in its room when the server ends, and the exit code must be 0 all the same.
    EXPECT_EQ(server.Stop(), 0);
    app.WaitFor("room", nullptr, 600);
}

TEST(RealServer, AClientNoticesThatItHasFrozen) {
    ServerProcess server;
    rooms::Client client(
        std::make_unique<rooms::WebSocketTransport>(rooms::WebSocketOptions{.silenceLimit = 1s}),
        server.Address(), "0.1");
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    client.Connect();
    // The first pass waits for the connection and then freezes the server; the second waits for
    // the loss. A stopped process leaves its socket open, so only the silence limit of one second
    // can reveal it. Both passes share the deadline.
    for (const bool isConnected : {true, false}) {
        while (client.IsConnected() != isConnected) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            client.Service();
            std::this_thread::yield();
        }
        server.Signal(SIGSTOP);
    }
}

TEST(RealServer, RefusesABadFlagAndATakenPort) {
    const ServerProcess server;
    for (const std::string& listen : {std::string("nonsense"), server.Address().substr(5)}) {
        ChildProcess second("pellamora-server", {"--listen", listen}, /*readsErrorsToo=*/true);
        EXPECT_THAT(second.ReadLine().value_or(""), testing::HasSubstr("listen"));
        EXPECT_NE(second.Finish(), 0);
    }
}

// Asking by connecting would keep the server awake.
bool IsTaken(std::uint16_t port) {
    // Judges by the first line that a rival server prints on the port: "Listening" means that the
    // port was free.
    ChildProcess rival("pellamora-server", {"--listen", fmt::format("127.0.0.1:{}", port)},
                       /*readsErrorsToo=*/true);
    const bool isTaken = !rival.ReadLine().value_or("").starts_with("Listening");
    // A rival that got the port would run on, and Finish would wait for it.
    if (!isTaken) rival.Signal(SIGTERM);
    rival.Finish();
    return isTaken;
}

TEST(RealServer, TheLocalOneOutlivesTheWindowThatStartedItAndExitsOnceIdle) {
    // The temporary server goes at the end of this statement and leaves its port free for the
    // test.
    const std::uint16_t port = rooms::ParseServerAddress(ServerProcess().Address())->endpoint.port;
    const auto program = rooms::LocalServer::InstalledProgram();
    constexpr int kIdleSeconds = 1;
    {
        auto first = std::make_unique<rooms::LocalServer>(program, port, kIdleSeconds);
        ASSERT_TRUE(first->IsAnswering());
        const rooms::LocalServer second(program, port, kIdleSeconds);
        // The second object found the first one's server in place. Dropping the object that
        // started it must not end it.
        first.reset();
        EXPECT_TRUE(second.IsAnswering());
    }
    // With both objects gone nothing uses the server, so it should exit after its idle second; the
    // deadline leaves room for slow starts of the rivals.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (IsTaken(port)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

}  // namespace
}  // namespace pellamora
