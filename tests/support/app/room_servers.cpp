/*
 * Offers the room server to tests in two forms: a child process on the wall clock, and one inside
 * the test whose time comes from the app's frames. InProcessRooms installs a transport factory,
 * and a call to it also subscribes RunFrame, which advances the server and then services the added
 * players.
 */
#include "support/app/room_servers.h"

#include <csignal>

#include "engine/platform/platform.h"
#include "online/service/multiplayer.h"

namespace testing_support {
namespace {

std::vector<std::string> OnAFreePort(std::vector<std::string> flags) {
    if (std::ranges::count(flags, "--listen") == 0) flags.insert(flags.end(), {"--listen", "127.0.0.1:0"});
    return flags;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> flags)
    : process_("pellamora-server", OnAFreePort(std::move(flags))) {
    const std::string line = process_.ReadLine().value_or("");
    const std::size_t start = line.find("ws://");
    if (start == line.npos) throw std::runtime_error("the server did not start");
    address_ = line.substr(start, line.find(',') - start);
}

int ServerProcess::Stop() {
    process_.Signal(SIGTERM);
    return process_.Finish();
}

InProcessRooms::InProcessRooms() {
    pellamora::MultiplayerHost::makeTransport = [this] {
        engine::Platform().frameBegan.Subscribe(*this, [this] { RunFrame(); });
        return std::make_unique<rooms::InProcessTransport>(server);
    };
}

InProcessRooms::~InProcessRooms() {
    pellamora::MultiplayerHost::makeTransport = {};
}

rooms::Client& InProcessRooms::AddPlayer(const std::string& nickname) {
    rooms::Client& player = *players_.emplace_back(
        std::make_unique<rooms::Client>(std::make_unique<rooms::InProcessTransport>(server), "", "0.1"));
    player.keepAliveSeconds = 60'000;
    player.SetNickname(nickname);
    player.Connect();
    player.Service();
    return player;
}

void InProcessRooms::RunFrame() {
    pendingMs_ += engine::Time().RealDelta() * 1000;
    const rooms::Millis whole(static_cast<int>(pendingMs_));
    // The server takes whole milliseconds, so the fraction is carried over: two frames of 16.6 ms
    // advance it by 16 and then 17.
    pendingMs_ -= static_cast<double>(whole.count());
    server.Advance(whole);
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since serving one may add another.
    for (std::size_t i = 0; i < players_.size(); ++i) players_[i]->Service();
}

}  // namespace testing_support
