// Real clients, and raw sockets, against the real server.
#include <fstream>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>

#include "rooms/client/websocket_transport.h"
#include "rooms/protocol/codec.h"
#include "rooms/server/liveness.h"
#include "rooms/server/server.h"
#include "rooms/test_player.h"
#include "rooms/tls_proxy.h"

namespace rooms::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

// A blocking socket that says only what it is told to.
class RawSocket {
public:
    // A server that stops reading fails the test instead of hanging it.
    explicit RawSocket(std::uint16_t port) : socket_(ConnectToLoopback(port)) {
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        // After 20 seconds without data recv() fails, and the readers below treat that like the
        // end of the connection.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket() { close(socket_); }

    // MSG_NOSIGNAL matters when the server has already closed: without it the write could raise
    // SIGPIPE and kill the test process.
    void Write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Closes the sending direction alone, so the server sees the end of input while replies can
    // still be read.
    void EndWriting() const { shutdown(socket_, SHUT_WR); }

    // Stops early when the server closes the connection.
    std::string ReadThrough(std::string_view end = {}) const {
        std::string bytes;
        // Reads one byte at a time so that nothing after the end marker is consumed and the next
        // read starts exactly on a frame. An empty marker reads until the connection ends.
        for (char byte = 0; (end.empty() || !bytes.ends_with(end)) && recv(socket_, &byte, 1, 0) == 1;)
            bytes += byte;
        return bytes;
    }

    // Extra headers go in as they are, so each must bring its own line ending. Returns the
    // response up to the blank line.
    std::string Upgrade(const std::string& headers = {}) const {
        Write("GET / HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + headers +
              "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        return ReadThrough("\r\n\r\n");
    }

    // Leaves the answers to both requests unread in the socket, so a later ReadThrough() returns
    // them first.
    void Join(const std::string& room) const {
        Upgrade();
        Send(request::Hello{kProtocolVersion, Role::Player, "0.1"});
        Send(request::JoinRoom{"Raw", room});
    }

    // Masked with zeros, which leaves the bytes as they are.
    void Send(const Request& request) const {
        const std::string bytes = Encode(request);
        // Below 126 the length shares a byte with the mask bit: 5 bytes give 0x85. From 126 on,
        // 0xfe announces a 16-bit length with the high byte first: 300 bytes give fe 01 2c.
        const std::string length =
            bytes.size() < 126 ? std::string{static_cast<char>(0x80 | bytes.size())}
                               : std::string{static_cast<char>(0xfe), static_cast<char>(bytes.size() >> 8),
                                             static_cast<char>(bytes.size())};
        Write('\x82' + length + std::string(4, '\0') + bytes);
    }

    // The next notice, or nothing when the connection ends first.
    std::optional<Notice> Receive() const {
        const std::string header = Read(2);
        // Takes only a binary message in a single frame. A ping or a close frame also ends up as
        // nothing, so call this where a notice is due.
        if (header.size() < 2 || header[0] != '\x82') return std::nullopt;
        std::size_t length = header[1] & 0x7f;
        if (length == 126) {
            const std::string extended = Read(2);
            // char may be signed, so each byte is cut to its low eight bits before they are
            // joined: 01 2c gives 300.
            length = static_cast<std::size_t>(extended[0] & 0xff) << 8 | (extended[1] & 0xff);
        }
        return DecodeNotice(Read(length));
    }

    // Greets the server as a player, or as a chat connection, from behind our proxy.
    void Greet(const std::string& origin, Role role = Role::Player) const {
        Upgrade("X-Forwarded-For: " + origin + "\r\n");
        Send(request::Hello{kProtocolVersion, role, "0.1", "Raw"});
        // Takes the answer to the greeting off the socket, so that the next Receive() belongs to
        // the next request.
        Receive();
    }

    // The error that a request for a room met, if any, and the token of a seat taken.
    std::pair<Error, SeatToken> Enter(const Request& request) const {
        Send(request);
        const std::optional<Notice> answer = Receive();
        if (const auto* joined = answer ? std::get_if<notice::Joined>(&*answer) : nullptr)
            return {Error::None, joined->token};
        const auto* failed = answer ? std::get_if<notice::JoinFailed>(&*answer) : nullptr;
        return {failed ? failed->reason : Error::Malformed, {}};
    }

private:
    std::string Read(std::size_t size) const {
        std::string bytes(size, '\0');
        std::size_t got = 0;
        // recv() may return less than was asked for, so this goes on until all of it is there. An
        // end or an error counts as 0 and stops the loop, and the result is then shorter than
        // size.
        for (ssize_t part = 1; got < size && part > 0; got += part)
            part = std::max<ssize_t>(recv(socket_, bytes.data() + got, size - got, 0), 0);
        bytes.resize(got);
        return bytes;
    }

    int socket_;
};

// The framework makes fixtures uncopyable and their destructors virtual.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor,cppcoreguidelines-special-member-functions)
class Loopback : public testing::Test {
protected:
    // The clients go first, while the server still runs. The thread must be joined before its
    // std::thread is destroyed, or the program terminates, and the folder goes last because the
    // server may be serving from it.
    ~Loopback() override {
        players.clear();
        StopServer();
        fs::remove_all(folder);
    }

    void StartServer(ServerOptions options = {}) {
        // Port 0 lets the system choose a free one. It is read before the socket moves into the
        // server.
        ListeningSocket socket({"127.0.0.1", 0});
        port = socket.Port();
        server_.emplace(std::move(socket), std::move(options));
        thread_ = std::thread([this] { server_->Run(); });
    }

    void StopServer() {
        // Makes a second call harmless: a test may stop the server itself, and the destructor
        // calls this again.
        if (!thread_.joinable()) return;
        server_->Stop();
        thread_.join();
    }

    TestPlayer& Connecting(const std::string& address, const WebSocketOptions& options = {}) {
        // A deque keeps references to its elements valid when more are added at the end, so tests
        // can hold several players at once.
        TestPlayer& player =
            players.emplace_back(std::make_unique<WebSocketTransport>(options), address, "Guest");
        player.Connect();
        return player;
    }

    // Actor 1 creates the room and the others join it, so calls must come in the order of the
    // numbers. Waiting for the entry line confirms the number. The long time-to-live makes a lost
    // connection show as "inactive" and not as "gone".
    TestPlayer& Seated(int actor) {
        TestPlayer& player = Connecting("ws://127.0.0.1:" + std::to_string(port));
        Await(player, "ready");
        actor == 1 ? player.CreateRoom("den", {.playerTtlMs = 60'000}) : player.JoinRoom("den");
        Await(player, "entered as " + std::to_string(actor));
        return player;
    }

    // Runs frames on every client until it is so.
    void Until(const std::string& what, const std::function<bool()>& isSo) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!isSo()) {
            // An exception ends the whole test, whereas a fatal assertion would leave only this
            // function and let the test run on.
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain for " + what);
            // Every client gets its turn, not just the one waited for, since what it waits for may
            // depend on another client's work.
            for (TestPlayer& player : players) player.Service();
            std::this_thread::yield();
        }
    }

    // A failure says what was heard instead, such as a name that did not resolve.
    void Await(TestPlayer& player, const std::string& line) {
        try {
            Until(line, [&] { return player.HasHeard(line); });
        } catch (const std::runtime_error& error) {
            std::string heard;
            for (const std::string& other : player.Unread()) heard += (heard.empty() ? "" : ", ") + other;
            throw std::runtime_error(std::string(error.what()) +
                                     "; heard: " + (heard.empty() ? "nothing" : heard));
        }
    }

    // Reads until the connection ends, so it relies on the server closing after its response.
    std::string Fetch(const std::string& requestLine) const {
        const RawSocket socket(port);
        socket.Write(requestLine + " HTTP/1.1\r\nHost: test\r\n\r\n");
        return socket.ReadThrough();
    }

    // The process id keeps test processes that run side by side out of each other's folder. Only
    // tests that need the folder create it.
    const fs::path folder = fs::temp_directory_path() / ("pellamora-rooms-" + std::to_string(getpid()));
    std::uint16_t port = 0;
    std::deque<TestPlayer> players;

private:
    // Empty until StartServer(), because each test chooses its own options.
    std::optional<Server> server_;
    std::thread thread_;
};

TEST_F(Loopback, PlayersTalkHandOverDropRejoinAndAreToldWhenTheServerStops) {
    StartServer();
    TestPlayer& ann = Seated(1);
    TestPlayer& bob = Seated(2);
    TestPlayer& cy = Seated(3);
    // Leaves 16 bytes for what the encoding adds, so this is close to the largest event a client
    // can send.
    const std::string large(kMaxRequestBytes - 16, 'x');
    for (int i = 0; i < 100; ++i) bob.RaiseEvent(1, i);
    bob.RaiseEvent(2, large);
    Await(cy, "event 2 from 2");
    // Event 2 was raised last. Once it is there the 100 before it must be too, which makes 101,
    // and the loop then checks their order.
    ASSERT_EQ(cy.events.size(), 101u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(cy.events[i].content, Value(i));
    EXPECT_EQ(cy.events.back().content, Value(large));

    ann.HandOverMaster(3);
    Await(cy, "master 3");
    cy.SetNetworkReachable(false);
    Await(cy, "closed NoNetwork");
    Await(bob, "inactive 3");
    // Cy was master, and the role falls to the lowest active number.
    EXPECT_EQ(bob.CurrentRoom()->masterActor, 1);

    // Bob already heard "arrived 3" when Cy first sat down. That has to be cleared, or the wait
    // below could be met by the old line.
    bob.Heard();
    cy.SetNetworkReachable(true);
    // Asked again on every round, because an attempt may fail. It is done when there is nothing
    // left to start and Cy is in the room.
    Until("the rejoin", [&] { return !cy.ReconnectAndRejoin() && cy.InRoom(); });
    EXPECT_EQ(cy.LocalActorNumber(), 3);
    Await(bob, "arrived 3");

    // The last words of a client get out before its connection closes.
    ann.LeaveRoom(false);
    ann.Disconnect();
    Await(bob, "gone 1");

    StopServer();
    Await(bob, Because("refused", Error::ServerStopping));
    Await(bob, "closed ByServer");
    bob.Connect();
    Await(bob, "closed CannotConnect");
}

TEST_F(Loopback, ASilentPeerIsPingedAndDroppedWhileAPausedAppStays) {
    StartServer({.handshakeTime = 1s, .silenceLimit = 2s});
    TestPlayer& paused = Seated(1);
    const RawSocket mute(port);
    const RawSocket silent(port);
    // Joins and then falls silent, whereas the mute connection does not even ask for the upgrade
    // and runs into the handshake time.
    silent.Join("den");

    // The last bytes are an unanswered ping, with no close frame after it. The s suffix keeps the
    // zero byte, which would otherwise end the literal.
    EXPECT_THAT(silent.ReadThrough(), EndsWith("\x89\x00"s));
    EXPECT_EQ(mute.ReadThrough(), "");
    Await(paused, "inactive 2");
    // While the raw sockets were being read no frames ran for this client, for longer than the
    // silence limit. Its pings must have been answered without Service().
    EXPECT_TRUE(paused.InRoom());
}

TEST(Liveness, PingsAreSpreadAndLeaveTimeToAnswer) {
    const Millis limit = ServerOptions{}.silenceLimit;
    std::map<Millis, int> pingsBySlot;
    for (std::uint64_t connection = 0; connection < 1000; ++connection) {
        // Steps through the silence until the verdict is no longer Fine and counts the connections
        // that reach this at the same step.
        Millis silence{};
        while (JudgeSilence(silence, limit, connection) == Liveness::Fine) silence += 100ms;
        ++pingsBySlot[silence];
    }
    for (const auto& [silence, pings] : pingsBySlot) {
        // With fewer than 80 of the 1000 in one step of 100 ms, the pings fall on at least 13
        // different steps.
        EXPECT_LT(pings, 80);
        EXPECT_LT(silence, limit - 3s);
    }
}

TEST_F(Loopback, APeerThatBreaksTheFramingOrNeverReadsIsClosedAlone) {
    StartServer({.maxQueuedBytes = 2 * kMaxNoticeBytes});
    TestPlayer& host = Seated(1);
    std::string pings;
    // A masked ping without payload: two header bytes and a mask of four zeros.
    for (int i = 0; i < 500; ++i) pings += "\x89\x80\0\0\0\0"s;
    // The first offence is a header alone. Its length, 0x4001, is 16385, and the server has to act
    // on it without waiting for the payload.
    const std::string offences[] = {
        "\x82\xfe\x40\x01\0\0\0\0"s,  // announces a byte too many
        "\x81\x81\0\0\0\0\x01"s,      // text
        "\x82\x01\x01"s,              // not masked
        pings,
    };
    // Numbers are not reused, so the four peers are actors 2 to 5 and the deaf one below is 6.
    int actor = 1;
    for (const std::string& offence : offences) {
        const RawSocket peer(port);
        peer.Join("den");
        Await(host, "arrived " + std::to_string(++actor));
        peer.Write(offence);
        // Returns when the server has closed the connection, before the next peer starts.
        peer.ReadThrough();
    }
    // The four seats are still held, so it is the active players that are counted.
    Until("all four", [&] { return host.CurrentRoom()->ActivePlayerCount() == 1; });

    const RawSocket deaf(port);
    deaf.Join("den");
    Await(host, "arrived 6");
    // That is 192'000 characters for a peer that reads none of them. The server must give up on it
    // when its queue passes the limit, and not hold up the host.
    for (int i = 0; i < 12; ++i) host.RaiseEvent(1, std::string(16'000, 'x'));
    Await(host, "inactive 6");
    EXPECT_TRUE(host.InRoom());
}

TEST_F(Loopback, APeerLearnsWhyItIsClosed) {
    StartServer();
    // A binary frame with a two-byte payload: this is its first byte, and the cases append the
    // second, the error.
    const std::string goodbye = "\x82\x02\x02"s;
    // A close frame with a two-byte status: 0x03e8 is 1000, the normal closure.
    const std::string normalClose = "\x88\x02\x03\xe8"s;
    std::string pings;
    for (int i = 0; i < 100; ++i) pings += "\x89\x80\0\0\0\0"s;
    // A request that breaks the room protocol is answered with a notice and a normal close. Broken
    // framing gets just the status that WebSocket defines for it.
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {"\x82\x81\0\0\0\0\xff"s, EndsWith(goodbye + "\x01" + normalClose)},  // Malformed
        {"\x82\x81\0\0\0\0\x01"s,
         EndsWith(goodbye + "\x03" + normalClose)},                    // WrongState: AskTime before Hello
        {"\x82\xfe\x40\x01\0\0\0\0"s, EndsWith("\x88\x02\x03\xf1"s)},  // 1009: too large
        {"\x82\x01\x01"s, EndsWith("\x88\x02\x03\xea"s)},              // 1002: not masked
        {"\xc2\x80\0\0\0\0"s, EndsWith("\x88\x02\x03\xea"s)},          // 1002: a reserved bit
        {pings, Not(HasSubstr("\x88"))},  // a flood of pings: the TCP connection ends, with no close frame
    };
    for (const auto& [offence, end] : cases) {
        const RawSocket peer(port);
        peer.Upgrade();
        peer.Write(offence);
        // The first eight bytes are enough to tell the cases apart and keep the ping flood out of
        // the message.
        EXPECT_THAT(peer.ReadThrough(), end) << testing::PrintToString(offence.substr(0, 8));
    }
}

// Each read that empties the socket waits for it to be ready again; one that fills its buffer must not.
TEST_F(Loopback, RequestsAreReadWhetherTheyComeTogetherOrAPartAtATime) {
    StartServer();
    const RawSocket peer(port);
    peer.Upgrade();
    const std::string hello = Encode(Request(request::Hello{kProtocolVersion, Role::Player, "0.1"}));
    const std::size_t half = hello.size() / 2;
    // The caller chooses the first byte, so that a message can be split: 0x02 opens a binary
    // message that goes on, 0x80 ends it, and 0x82 is a whole one. The payload must stay under 126
    // bytes, as there is no extended length.
    const auto frame = [](char first, std::string_view payload) {
        return first + std::string{static_cast<char>(0x80 | payload.size())} + std::string(4, '\0') +
               std::string(payload);
    };
    // The server has read the first part once it answers the ping behind it.
    peer.Write(frame('\x02', hello.substr(0, half)) + "\x89\x80\0\0\0\0"s);
    // The pong comes back between the two halves, which WebSocket allows for control frames. The
    // half message must survive it.
    EXPECT_THAT(peer.ReadThrough("\x8a\x00"s), EndsWith("\x8a\x00"s));
    peer.Write(frame('\x80', hello.substr(half)));
    const std::optional<Notice> welcome = peer.Receive();
    ASSERT_TRUE(welcome && std::holds_alternative<notice::Welcome>(*welcome));

    // Many reads' worth in one write.
    constexpr int kAsked = 500;
    std::string burst;
    // The greeting and these requests together must stay within the server's request allowance, or
    // the connection would be closed as a flood.
    for (int i = 0; i < kAsked; ++i) burst += frame('\x82', Encode(Request(request::AskTime{})));
    peer.Write(burst);
    int answered = 0;
    // The count is checked first, so that no read waits for a notice after the last one. Other
    // kinds of notice are skipped without being counted.
    for (std::optional<Notice> notice; answered < kAsked && (notice = peer.Receive());) {
        answered += std::holds_alternative<notice::Time>(*notice);
    }
    EXPECT_EQ(answered, kAsked);
}

// The end of a connection that comes hard on its last request is not missed until the silence runs out.
TEST_F(Loopback, APeerThatEndsRightAfterItsLastRequestIsGoneAtOnce) {
    // The limit lies well beyond the 20 seconds that Await() allows, so an end that is noticed
    // only through silence fails the test.
    StartServer({.silenceLimit = 60s});
    TestPlayer& host = Seated(1);
    // Whether the end arrives together with the request is a matter of timing, so it is tried four
    // times.
    for (int actor = 2; actor < 6; ++actor) {
        const RawSocket peer(port);
        peer.Join("den");
        Await(host, "arrived " + std::to_string(actor));
        peer.Send(request::AskTime{});
        // The socket itself stays open until the end of the round, so the server has only this
        // half-close to go by.
        peer.EndWriting();
        Await(host, "inactive " + std::to_string(actor));
    }
}

TEST_F(Loopback, ConnectionsAreBoundedInAllAndForEachAddressBehindAProxy) {
    StartServer({.maxConnections = 3, .maxConnectionsPerAddress = 1});
    const RawSocket first(port);
    const RawSocket second(port);
    const RawSocket third(port);
    const RawSocket fourth(port);
    // The first three count from the moment they connect, before any of them asks for an upgrade.
    EXPECT_THAT(fourth.Upgrade(), StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(first.Upgrade("X-Forwarded-For: 203.0.113.7\r\n"), StartsWith("HTTP/1.1 101"));
    // The last entry of the header decides, not the first: it equals the address of the first
    // connection, which already has its one.
    EXPECT_THAT(second.Upgrade("X-Forwarded-For: 10.0.0.1, 203.0.113.7\r\n"), StartsWith("HTTP/1.1 429"));
    EXPECT_THAT(third.Upgrade("X-Forwarded-For: 203.0.113.8\r\n"), StartsWith("HTTP/1.1 101"));
}

TEST_F(Loopback, AKeptSeatOutlastsAFloodOfRoomsAndAFullServerSaysSo) {
    // The refusals below show that four connections also mean room for four rooms: one from the
    // keeper, two from the first litterer and one from the second.
    StartServer({.maxConnections = 4, .maxIdleRoomsPerAddress = 2});
    const RawSocket keeper(port);
    keeper.Greet("203.0.113.8");
    const auto [created, token] = keeper.Enter(
        request::CreateRoom{"Ann", "den", {.playerTtlMs = kMaxTtlMs, .emptyRoomTtlMs = kMaxTtlMs}});
    ASSERT_EQ(created, Error::None);
    // Leaves but keeps the seat, so the room now stands idle with its time-to-live running.
    keeper.Send(request::Leave{true});
    keeper.Receive();

    // Creates rooms from one address and leaves each at once. After a refusal there is no room to
    // leave, so the loop goes straight on.
    const auto litter = [&](const std::string& origin, int rooms) {
        const RawSocket litterer(port);
        litterer.Greet(origin);
        std::vector<Error> errors;
        for (int i = 0; i < rooms; ++i) {
            errors.push_back(
                litterer.Enter(request::CreateRoom{.options = {.emptyRoomTtlMs = kMaxTtlMs}}).first);
            if (errors.back() != Error::None) continue;
            litterer.Send(request::Leave{true});
            litterer.Receive();
        }
        return errors;
    };
    EXPECT_THAT(litter("203.0.113.7", 4),
                testing::ElementsAre(Error::None, Error::None, Error::ServerFull, Error::ServerFull))
        << "one address keeps two idle rooms";
    EXPECT_THAT(litter("203.0.113.9", 2), testing::ElementsAre(Error::None, Error::ServerFull))
        << "the server holds four";

    // The seat is still there although the server was filled up in the meantime.
    EXPECT_EQ(keeper.Enter(request::Rejoin{"den", token}).first, Error::None);
}

TEST_F(Loopback, EveryRequestThatNamesSomethingTooLongIsToldSo) {
    StartServer();
    const std::string tooLong(kMaxNameBytes + 1, 'x');
    const RawSocket player(port);
    player.Greet("203.0.113.7");
    // All four go over one connection, so a refusal must also leave it open.
    for (const Request& request :
         {Request(request::CreateRoom{"Ann", tooLong}), Request(request::JoinRoom{"Ann", tooLong}),
          Request(request::Rejoin{tooLong}), Request(request::CreateRoom{tooLong, "den"})}) {
        EXPECT_EQ(player.Enter(request).first, Error::TooLarge) << request.index();
    }
    const RawSocket chat(port);
    chat.Greet("203.0.113.7", Role::Chat);
    // Anything but a refusal gives None, also when the connection has ended, so a missing answer
    // cannot pass for TooLarge.
    const auto refusal = [&](const Request& request) {
        chat.Send(request);
        const std::optional<Notice> answer = chat.Receive();
        const auto* refused = answer ? std::get_if<notice::Refused>(&*answer) : nullptr;
        return refused ? refused->reason : Error::None;
    };
    EXPECT_EQ(refusal(request::Subscribe{tooLong}), Error::TooLarge);

    const auto [error, token] = player.Enter(request::CreateRoom{"Ann", "den"});
    ASSERT_EQ(error, Error::None);
    chat.Send(request::Subscribe{"den", token, 0, -1});
    // Reads the answer to the subscription, or the check below would take it for the answer to the
    // whisper.
    ASSERT_TRUE(chat.Receive());
    EXPECT_EQ(refusal(request::Whisper{tooLong, "psst"}), Error::TooLarge);
}

TEST_F(Loopback, ServesItsFolderAndNothingBeyond) {
    fs::create_directories(folder / "site/apps");
    // Its name starts with that of the served folder, so comparing paths merely as text would let
    // it through.
    fs::create_directories(folder / "site-private");
    std::ofstream(folder / "site/apps/my list.xml") << "<apps/>";
    std::ofstream(folder / "site/.hidden") << "secret";
    std::ofstream(folder / "site-private/key") << "secret";
    // Lies inside the folder but leads out of it, so the path of the request alone does not show
    // the problem.
    fs::create_symlink(folder / "site-private/key", folder / "site/link");
    StartServer({.files = folder / "site"});

    EXPECT_THAT(Fetch("GET /health"), StartsWith("HTTP/1.1 200"));
    // The escape must be decoded and the query cut off before the file is looked up.
    EXPECT_THAT(Fetch("GET /apps/my%20list.xml?v=2"),
                AllOf(HasSubstr("application/xml"), EndsWith("\n<apps/>")));
    // A HEAD response gives the length of the body, 7 for "<apps/>", but ends after the headers.
    EXPECT_THAT(Fetch("HEAD /apps/my%20list.xml"), AllOf(HasSubstr("Length: 7"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(Fetch("DELETE /apps/my%20list.xml"), StartsWith("HTTP/1.1 405"));
    // Covers the parent folder both plain and escaped, and an absolute path, which would replace
    // the folder if the two were joined as paths. A link, a hidden file, a directory, a zero byte,
    // broken escapes and an overlong name follow. The answer is the same as for a file that does
    // not exist.
    const std::string targets[] = {"/../site-private/key",
                                   "/apps/%2e%2e/%2e%2e%2fsite-private/key",
                                   "/" + (folder / "site-private/key").string(),
                                   "/link",
                                   "/.hidden",
                                   "/apps",
                                   "/apps/my%20list.xml%00.png",
                                   "/%zz%",
                                   "/" + std::string(5000, 'a')};
    for (const std::string& target : targets)
        EXPECT_THAT(Fetch("GET " + target), StartsWith("HTTP/1.1 404")) << target;
}

TEST_F(Loopback, WssNeedsATrustedCertificateOfTheRightName) {
    StartServer();
    // The certificate's path lies in this folder, so it has to exist before the proxy starts.
    fs::create_directories(folder);
    const std::string certificate = folder / "localhost.pem";
    const TlsProxy proxy(port, "localhost", certificate);
    const std::string proxyPort = ":" + std::to_string(proxy.Port());

    Await(Connecting("wss://localhost" + proxyPort), "closed UntrustedServer");
    // The certificate is trusted here, but it is made out to "localhost" and not to this address.
    Await(Connecting("wss://127.0.0.1" + proxyPort, {certificate}), "closed UntrustedServer");
    Await(Connecting("wss://localhost" + proxyPort, {certificate}), "ready");
    // The proxy is local to this test and goes before the fixture does, so the clients must be
    // gone first.
    players.clear();
}

}  // namespace
}  // namespace rooms::test
