// Loads a real pellamora-server over loopback and reports what it cost. See docs/server.md.
// The players of a room take turns to raise an event for the others, the rooms spread evenly in time.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "rooms/protocol/codec.h"
#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// By default 2000 rooms at 2 events a second make 4000 events a second. Each goes to the 3 other
// players, so the server delivers 12,000 a second, or 240,000 in 20 seconds.
struct Plan {
    int rooms = 2000;
    int players = 4;
    double rate = 2;
    double seconds = 20;
    int threads = 1;
};

// The message is made from errno, so the system call under test belongs in the condition itself,
// with nothing in between to overwrite its error.
void Require(bool condition, const char* what) {
    if (!condition) throw std::system_error(errno, std::generic_category(), what);
}

// The first call sets the zero for all threads, so a stamp made by one can be compared with a
// reading by another. An int holds about 35 minutes of microseconds, which the limit of 1800 on
// --seconds stays within.
int Microseconds() {
    static const Clock::time_point start = Clock::now();
    return static_cast<int>((Clock::now() - start) / 1us);
}

class ServerUnderLoad {
public:
    explicit ServerUnderLoad(const std::string& program) {
        int output[2];
        Require(pipe(output) == 0 && (pid_ = fork()) >= 0, "fork");
        if (pid_ == 0) {
            // If the load dies without running its destructors, the kernel ends the server too.
            // The setting outlasts the exec that follows.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--max-connections", "1000000",
                  nullptr);
            // Reached only if the exec failed. Leaving by _exit skips the exit handlers and
            // buffers that were copied from the parent.
            _exit(1);
        }
        // With its own copy of the writing end closed, the parent reads end of file if the child
        // dies early, instead of blocking for ever.
        close(output[1]);
        char line[512] = {};
        // Port 0 let the system choose a free port, so the server's first line is the only source
        // of the real one.
        Require(read(output[0], line, sizeof line - 1) > 0 &&
                    sscanf(line, "Listening on ws://127.0.0.1:%hu", &port) == 1,
                "starting the server");
    }
    ServerUnderLoad(const ServerUnderLoad&) = delete;
    ServerUnderLoad& operator=(const ServerUnderLoad&) = delete;
    ~ServerUnderLoad() { kill(pid_, SIGTERM); }

    std::uint16_t port = 0;

    // User and kernel time together.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        Require(clock_getcpuclockid(pid_, &clock) == 0 && clock_gettime(clock, &time) == 0,
                "reading CPU time");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double ResidentKiB() const {
        // The first two fields of statm count pages. The total is read only to get past it; 2560
        // resident pages of 4096 bytes come to 10,240 KiB.
        long total = 0;
        long resident = 0;
        std::ifstream(fmt::format("/proc/{}/statm", pid_)) >> total >> resident;
        return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1024;
    }

private:
    pid_t pid_ = 0;
};

// The least of WebSocket that the server accepts, so that the load costs less than what it measures.
class Seat {
public:
    int socket = -1;
    // Indexed directly by the sender's number, hence the extra slot. Zero means nothing heard yet,
    // which fits a first turn of 1.
    std::array<int, kMaxPlayers + 1> lastHeardFrom{};
    int sent = 0;

    // Sends the upgrade request without waiting for the reply, which Enter reads. A batch can thus
    // have many handshakes under way at once.
    void Open(std::uint16_t port) {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        Require(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0, "connect");
        // Small frames leave at once. Otherwise the kernel could hold one back until the last was
        // acknowledged, and that wait would count as latency.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Write(
            "GET / HTTP/1.1\r\nHost: load\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }

    void Enter(const std::string& room, bool isHost) {
        while (!unread_.ends_with("\r\n\r\n")) Fill();
        // The loop above wants the blank line at the very end of the buffer, so it relies on no
        // frame following the HTTP reply before the greeting is sent.
        unread_ = std::string();
        Send(request::Hello{kProtocolVersion, Role::Player, "load"});
        Send(isHost ? Request(request::CreateRoom{"Player", room, {.properties = {{"mn", "JungleTheme"}}}})
                    : Request(request::JoinRoom{"Player", room}));
    }

    void AwaitSeat() {
        // One read may bring several notices, so the flag is only ever raised: a later notice of
        // another kind must not clear it.
        for (bool isSeated = false; !isSeated;) {
            Read([&](const Notice& notice) { isSeated |= std::holds_alternative<notice::Joined>(notice); });
        }
    }

    void Send(const Request& request) { WriteFrame('\x82', Encode(request)); }

    // Blocks until something comes.
    void Read(const auto& handle) {
        Fill();
        while (unread_.size() >= 2) {
            // The mask undoes sign extension: where char is signed, 0x82 would otherwise read as
            // -126 and not as 130.
            const auto byte = [&](std::size_t at) { return static_cast<std::size_t>(unread_[at] & 0xff); };
            // A length below 126 sits in the second byte; the marker 126 puts it in the next two,
            // high byte first. The bytes 126, 1, 44 give a header of 4 and a length of 300. Frames
            // from a server carry no mask.
            const std::size_t header = byte(1) < 126 ? 2 : 4;
            if (unread_.size() < header) return;
            const std::size_t length = header == 2 ? byte(1) : byte(2) << 8 | byte(3);
            // A frame that has come only in part stays in unread_, and the next call carries on
            // from there.
            if (unread_.size() < header + length) return;
            // A ping gets a pong. Frames that are neither pings nor binary are passed over, but
            // still erased below.
            if (byte(0) == 0x89) WriteFrame('\x8a', {});
            if (byte(0) == 0x82)
                handle(DecodeNotice(std::string_view(unread_).substr(header, length)).value());
            unread_.erase(0, header + length);
        }
    }

private:
    void Fill() {
        char buffer[4096];
        const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
        if (size <= 0) throw std::runtime_error("the server closed a connection");
        unread_.append(buffer, size);
    }

    // WebSocket requires clients to mask what they send, and any four bytes will do. The payload
    // is taken by value because it is masked in place. Its length shares a byte with the mask
    // flag, so it must stay below 126: 5 bytes are written as 0x85.
    void WriteFrame(char kind, std::string payload) {
        constexpr char kMask[] = {1, 2, 3, 4};
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= kMask[i % 4];
        Write(std::string{kind, static_cast<char>(0x80 | payload.size())} + std::string(kMask, 4) + payload);
    }

    void Write(std::string_view bytes) {
        // The socket blocks, so a send is expected to take everything. MSG_NOSIGNAL turns a broken
        // connection into an error that can be reported, not a signal that kills the process.
        Require(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
    }

    std::string unread_;
};

// Some of the rooms, played by one thread.
class Crowd {
public:
    Crowd(const Plan& plan, int roomCount)
        : plan_(plan), roomCount_(roomCount), seats_(static_cast<std::size_t>(roomCount) * plan.players) {}

    long sent = 0;
    long disordered = 0;
    std::vector<int> latencies;  // in microseconds, one for each delivery

    // In batches, to fill the server's rounds; between them the seated answer their pings.
    void Gather(std::uint16_t port, int firstRoom) {
        constexpr int kBatch = 32;
        // One player of every room at a time: the hosts are all seated, and their rooms exist,
        // before the first guest asks to join.
        for (int player = 0; player < plan_.players; ++player) {
            for (int first = 0; first < roomCount_; first += kBatch) {
                const int end = std::min(first + kBatch, roomCount_);
                for (int room = first; room < end; ++room) SeatOf(room, player).Open(port);
                for (int room = first; room < end; ++room)
                    SeatOf(room, player).Enter(std::to_string(firstRoom + room), player == 0);
                for (int room = first; room < end; ++room) {
                    Seat& seat = SeatOf(room, player);
                    seat.AwaitSeat();
                    // A seat is watched only once it has its place, so Listen cannot take the
                    // notice that AwaitSeat waits for. The kernel keeps the seat's address, so
                    // seats_ must not be resized.
                    epoll_event interest{EPOLLIN, {.ptr = &seat}};
                    epoll_ctl(epoll_, EPOLL_CTL_ADD, seat.socket, &interest);
                }
                Listen(0s);
            }
        }
    }

    void Play() {
        // Shuffled, since real rooms do not speak in the order of their memory.
        std::vector<int> order(roomCount_);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::shuffle(order, std::mt19937(1));
        // With 2000 rooms at 2 events a second the gap is 0.25 ms, and 20 seconds hold 80,000
        // events.
        const Seconds gap(1 / (plan_.rate * roomCount_));
        const auto total = std::lround(plan_.seconds / gap.count());
        latencies.reserve(total * (plan_.players - 1));

        const auto start = Clock::now();
        while (sent < total) {
            // Each event is due at a fixed time, however slow the server is. A thread that has
            // fallen behind sends at most 64 before it listens again, so that deliveries do not
            // pile up unread.
            for (int burst = 0; burst < 64 && sent < total && Clock::now() >= start + sent * gap;
                 ++burst, ++sent) {
                // The rooms are walked in shuffled order, and the speaker changes after each full
                // pass. With 2000 rooms of 4, event 4500 goes to order[500] and player 2.
                Seat& seat = SeatOf(order[sent % roomCount_], sent / roomCount_ % plan_.players);
                seat.Send(request::RaiseEvent{
                    .code = 1, .content = Table{{"turn", ++seat.sent}, {"move", 6}, {"at", Microseconds()}}});
            }
            // Waits until the next event is due. When it is overdue the time is negative, which
            // Listen clamps to a mere poll.
            Listen(start + sent * gap - Clock::now());
        }
        // Stragglers get three seconds; whatever is still missing then is counted as lost.
        const auto giveUp = Clock::now() + 3s;
        while (std::ssize(latencies) < sent * (plan_.players - 1) && Clock::now() < giveUp) Listen(10ms);
    }

private:
    // The seats of a room lie side by side: with 4 players, player 2 of room 3 is seat 14.
    Seat& SeatOf(long room, long player) { return seats_[room * plan_.players + player]; }

    // The timeout is kept just below a second because the seconds field stays 0. It is given in
    // nanoseconds, as the gap between events is often shorter than a millisecond. If the wait
    // fails, the loop runs zero times and the caller simply tries again.
    void Listen(Seconds patience) {
        const timespec timeout{0, std::clamp(std::lround(patience / 1ns), 0L, 999'999'999L)};
        epoll_event ready[256];
        const int count = epoll_pwait2(epoll_, ready, std::size(ready), &timeout, nullptr);
        for (int i = 0; i < count; ++i) {
            Seat& seat = *static_cast<Seat*>(ready[i].data.ptr);
            seat.Read([&](const Notice& notice) {
                const auto* event = std::get_if<notice::Event>(&notice);
                if (!event) return;
                const int turn = *event->content.Get<int>("turn");
                // The new turn replaces the old one as it is compared, so a gap counts once: after
                // 1 and 2, a 4 is out of order but the 5 behind it is not.
                disordered += turn != std::exchange(seat.lastHeardFrom.at(event->sender), turn) + 1;
                latencies.push_back(Microseconds() - *event->content.Get<int>("at"));
            });
        }
    }

    const Plan& plan_;
    int roomCount_;
    std::vector<Seat> seats_;
    int epoll_ = epoll_create1(0);
};

bool Measure(const Plan& plan, const std::string& program) {
    ServerUnderLoad server(program);
    const double idleKiB = server.ResidentKiB();
    // Each thread gets the same whole number of rooms, at least one. So 10 rooms on 4 threads
    // become 8, and 2 rooms become 4; the connections below are counted from the share.
    const int share = std::max(1, plan.rooms / plan.threads);
    // A deque leaves its elements in place as it grows. Each crowd names its rooms from i * share,
    // so no two crowds meet in one room.
    std::deque<Crowd> crowds;
    for (int i = 0; i < plan.threads; ++i) crowds.emplace_back(plan, share).Gather(server.port, i * share);

    const double cpuBefore = server.CpuSeconds();
    const auto start = Clock::now();
    {
        // The threads are joined as this block ends, so every crowd has finished before the CPU
        // time is read. Each thread touches only its own crowd, and the totals need no lock.
        std::vector<std::jthread> threads;
        threads.reserve(crowds.size());
        for (Crowd& crowd : crowds) threads.emplace_back(&Crowd::Play, &crowd);
    }
    const double cpu = server.CpuSeconds() - cpuBefore;
    const double elapsed = Seconds(Clock::now() - start).count();

    long expected = 0;
    long disordered = 0;
    std::vector<int> latencies;
    for (const Crowd& crowd : crowds) {
        expected += crowd.sent * (plan.players - 1);
        disordered += crowd.disordered;
        latencies.insert(latencies.end(), crowd.latencies.begin(), crowd.latencies.end());
    }
    std::ranges::sort(latencies);
    const auto delivered = static_cast<double>(latencies.size());
    // Takes the nearest rank of the sorted latencies, in milliseconds: p99 of 1001 is index 990.
    // With nothing delivered the index is out of range, and at() throws.
    const auto percentile = [&](double part) {
        return latencies.at(std::lround(part * (delivered - 1))) / 1000.0;
    };
    const int connections = share * plan.threads * plan.players;

    fmt::print("delivered   {} events in {:.1f} s, {:.0f} a second; {} lost, {} out of order\n",
               latencies.size(), elapsed, delivered / elapsed, expected - std::ssize(latencies), disordered);
    fmt::print("server CPU  {:.1f} us for each delivered event, {:.0f}% of a core\n", cpu / delivered * 1e6,
               cpu / elapsed * 100);
    // The crowds are still alive here, so their connections are open and their memory is part of
    // the difference.
    fmt::print("memory      {:.1f} KiB for each of {} connections\n",
               (server.ResidentKiB() - idleKiB) / connections, connections);
    fmt::print("latency     p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n", percentile(0.5),
               percentile(0.99), percentile(1));
    return expected == std::ssize(latencies) && disordered == 0;
}

}  // namespace
}  // namespace rooms

// Exits with 0 if all events came in order, 1 if some did not, and 2 if the run itself failed.
int main(int argc, char** argv) try {
    rooms::Plan plan;
    // The server is looked for beside this executable, whatever the working directory.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellamora-server";
    CLI::App flags("Measures pellamora-server under load. Fails if an event is lost or out of order.");
    // Defaults apply only to options added after them, so this comes first.
    flags.option_defaults()->always_capture_default();
    flags.add_option("--rooms", plan.rooms)->check(CLI::Range(1, 100'000));
    flags.add_option("--players", plan.players, "In each room")->check(CLI::Range(2, rooms::kMaxPlayers));
    flags.add_option("--rate", plan.rate, "Events a second in each room")->check(CLI::Range(0.1, 400.0));
    flags.add_option("--seconds", plan.seconds)->check(CLI::Range(1.0, 1800.0));
    flags.add_option("--threads", plan.threads, "That play the clients")->check(CLI::Range(1, 64));
    flags.add_option("--server-program", program);
    CLI11_PARSE(flags, argc, argv);

    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // Each seat takes a descriptor, here and in the server, and the default plan needs 8000. A
    // process may raise its soft limit to the hard one, and the server inherits it when it is
    // forked.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    return rooms::Measure(plan, program) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "rooms-load: {}\n", error.what());
    return 2;
}
