/*
 * Probes a loopback port with a plain TCP connect and spawns the server program when nothing
 * accepts. The constructor does this once on the caller's thread, then a background thread repeats
 * it several times per idle period. Destroying the object destroys the keeper, whose thread is
 * asked to stop, woken from its wait and joined.
 */
#include "rooms/client/local_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

constexpr int kVisitsPerIdleTime = 5;

}  // namespace

// The thread is declared last and so destroyed first: it is joined while the mutex and the
// condition it waits on still exist.
struct LocalServer::Keeper {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::jthread thread;
};

LocalServer::LocalServer(std::filesystem::path program, std::uint16_t port, int idleSeconds)
    : program_(std::move(program)),
      endpoint_{"127.0.0.1", port},
      idleSeconds_(idleSeconds),
      keeper_(std::make_unique<Keeper>()) {
    if (!IsAnswering()) Launch();
    // Each visit also tells the server that it is still wanted.
    keeper_->thread = std::jthread([this, keeper = keeper_.get()](const std::stop_token& stop) {
        // With 20 idle seconds this is 20000 / 5 = 4000 ms between visits.
        const Millis pause = Millis(idleSeconds_ * 1000) / kVisitsPerIdleTime;
        std::unique_lock lock(keeper->mutex);
        // The wait yields the predicate's value: false when the pause ran out, which means another
        // visit, and true on a stop request, which ends the loop without waiting out the pause.
        while (!keeper->stopped.wait_for(lock, stop, pause, [&] { return stop.stop_requested(); })) {
            if (!IsAnswering()) Launch();
        }
    });
}

LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
    return "ws://" + endpoint_.ToString();
}

bool LocalServer::IsAnswering() const {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    // On Linux the send timeout also bounds `connect`, so a probe blocks for about a second at
    // most.
    const timeval patience{.tv_sec = 1};
    setsockopt(probe, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in target{AF_INET, htons(endpoint_.port), {htonl(INADDR_LOOPBACK)}};
    const bool isAnswering = connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    close(probe);
    return isAnswering;
}

std::filesystem::path LocalServer::InstalledProgram() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "pellamora-server";
}

// With --detach the process we start returns as soon as its copy listens, or has lost the port to another's.
void LocalServer::Launch() const {
    // `arguments` points into these strings, so they must live until the spawn has returned. The
    // array has one extra slot for the null that ends an argument list.
    std::string words[] = {
        program_.string(), "--listen", endpoint_.ToString(), "--exit-when-idle", std::to_string(idleSeconds_),
        "--detach"};
    char* arguments[std::size(words) + 1] = {};
    for (std::size_t i = 0; i < std::size(words); ++i) arguments[i] = words[i].data();

    // It must not hold on to our terminal, our pipes or our sockets.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    // Reaps the process we started, which would otherwise stay behind as a zombie. If the spawn
    // failed there is nothing to wait for, and the next visit probes again.
    if (error == 0) waitpid(child, nullptr, 0);
}

}  // namespace rooms
