#include "rooms/server/server.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "rooms/protocol/allowance.h"
#include "rooms/server/liveness.h"
#include "rooms/server/public_files.h"
#include "rooms/server/queued_socket.h"
#include "rooms/service/room_service.h"

namespace rooms {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using HttpRequest = http::request<http::empty_body>;

// Each tick looks over one of the groups of connections, which spreads that work and its pings.
constexpr Millis kTick{50};
constexpr std::size_t kGroups = 10;
constexpr Millis kCloseTime{500};
constexpr Millis kDownloadTime{60'000};
constexpr std::uint32_t kMaxHeaderBytes = 8192;
constexpr std::size_t kKeptReadBuffer = 2048;
// Connections beyond the limits that are still told why; any more are closed unanswered.
constexpr std::size_t kMaxTurnedAway = 64;
// The kernel would otherwise grow to megabytes for a peer that does not read.
constexpr int kSendBufferBytes = 64 * 1024;

Millis SteadyNow() {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

// What the limits of one address are counted under. Empty for this machine, whose windows and proxy are
// exempt.
std::string OriginOf(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_loopback()) return {};
    if (address.is_v4()) return address.to_string();
    // One subscriber holds a whole /64.
    const auto bytes = address.to_v6().to_bytes();
    return "/" + std::string(bytes.begin(), bytes.begin() + 8);
}

// The last entry is the one that our own proxy added; those before it are the client's word.
std::string ForwardedOrigin(const HttpRequest& request) {
    std::string list;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
        list = std::string(field->value());
    }
    error_code error;
    const auto address = asio::ip::make_address(list.substr(list.find_last_of(", ") + 1), error);
    return error ? std::string() : OriginOf(address);
}

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and only ever deleted as itself.
class Session;

// What the sessions share.
struct Hub {
    explicit Hub(ServerOptions serverOptions)
        : options(std::move(serverOptions)),
          service({.clock = SteadyNow,
                   .maxRooms = options.maxConnections,
                   .maxIdleRoomsPerOrigin = options.maxIdleRoomsPerAddress}) {}

    bool Admit(const std::string& origin) {
        if (origin.empty()) return true;
        std::size_t& count = connectionsByOrigin[origin];
        if (count == options.maxConnectionsPerAddress) return false;
        ++count;
        return true;
    }

    void Release(const std::string& origin) {
        if (!origin.empty() && --connectionsByOrigin[origin] == 0) connectionsByOrigin.erase(origin);
    }

    ServerOptions options;
    RoomService service;
    // Vectors, so that a tick walks its group without a cache miss for each link.
    std::array<std::vector<Session*>, kGroups> groups;
    std::size_t connections = 0;
    std::size_t turnedAway = 0;
    std::unordered_map<std::string, std::size_t> connectionsByOrigin;
    // Held by plain pointer, as each delivery lists its receiver; a session that goes takes itself off.
    std::vector<Session*> unflushed;
};

// One accepted connection, from its request line to its last byte. It lives while an operation is pending.
// One turned away is answered `refusal` whatever it asks.
class Session final : public std::enable_shared_from_this<Session>, Outlet, QueuedSocket::Owner {
public:
    Session(Hub& hub, Socket socket, std::string origin, std::uint64_t serial,
            std::optional<http::status> refusal = {})
        : hub_(hub),
          refusal_(refusal),
          stream_(std::move(socket), static_cast<QueuedSocket::Owner&>(*this)),
          wire_(stream_.next_layer()),
          origin_(std::move(origin)),
          serial_(serial),
          deadline_(SteadyNow() + hub.options.handshakeTime) {
        Group().push_back(this);
        ++Tally();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        if (isListedUnflushed_) std::erase(hub_.unflushed, this);
        std::vector<Session*>& group = Group();
        group[place_] = group.back();
        group[place_]->place_ = place_;
        group.pop_back();
        hub_.Release(origin_);
        --Tally();
    }

    void Start() {
        auto parser = std::make_shared<http::request_parser<http::empty_body>>();
        parser->header_limit(kMaxHeaderBytes);
        http::async_read(wire_.socket, incoming_, *parser,
                         [self = shared_from_this(), parser](error_code error, std::size_t) {
                             if (!error) self->OnRequest(parser->get());
                         });
    }

    void Flush() {
        isListedUnflushed_ = false;
        if (isOverflowing_) return Abort();
        if (isWaitingToWrite_) return;
        const error_code error = wire_.Flush();
        if (error == asio::error::would_block) {
            isWaitingToWrite_ = true;
            wire_.socket.async_wait(Socket::wait_write, [self = shared_from_this()](error_code waitError) {
                self->isWaitingToWrite_ = false;
                if (!waitError) self->Flush();
            });
        } else if (error) {
            // What the peer sent before it went is still to be read; the read reports the end.
            deadline_ = deadline_.value_or(SteadyNow() + kCloseTime);
        }
    }

    // What `Inspect` reads, for a tick to fetch before it gets here.
    void Prefetch() const {
        __builtin_prefetch(&deadline_);
        __builtin_prefetch(&lastHeard_);
    }

    void Inspect(Millis now) {
        if (deadline_) {
            if (now >= *deadline_) Abort();
            return;
        }
        const Liveness liveness = JudgeSilence(now - lastHeard_, hub_.options.silenceLimit, serial_);
        if (liveness == Liveness::Drop) return Abort();
        if (liveness == Liveness::Ping && !std::exchange(isPinged_, true)) wire_.Queue({"\x89\x00", 2});
    }

    // The pending operations fail, and the read's handler tells the service.
    void Abort() {
        error_code ignored;
        wire_.socket.close(ignored);
    }

private:
    std::vector<Session*>& Group() { return hub_.groups[serial_ % kGroups]; }
    std::size_t& Tally() { return refusal_ ? hub_.turnedAway : hub_.connections; }

    void OnRequest(const HttpRequest& request) {
        incoming_ = {};
        if (refusal_) return Answer(request, *refusal_);
        if (origin_.empty()) {
            std::string forwarded = ForwardedOrigin(request);
            if (!hub_.Admit(forwarded)) return Answer(request, http::status::too_many_requests);
            origin_ = std::move(forwarded);
        }
        if (websocket::is_upgrade(request)) return Upgrade(request);
        if (request.method() != http::verb::get && request.method() != http::verb::head) {
            return Answer(request, http::status::method_not_allowed);
        }
        const std::string_view target(request.target().data(), request.target().size());
        if (target.substr(0, target.find('?')) == "/health") return Answer(request, http::status::ok);
        ServeFile(request, target);
    }

    void ServeFile(const HttpRequest& request, std::string_view target) {
        const auto file = FindPublicFile(hub_.options.files, target);
        http::response<http::file_body> response(http::status::ok, request.version());
        error_code error;
        if (file) response.body().open(file->c_str(), boost::beast::file_mode::scan, error);
        if (!file || error) return Answer(request, http::status::not_found);
        response.set(http::field::content_type, std::string(ContentType(*file)));
        Respond(request, std::move(response));
    }

    void Answer(const HttpRequest& request, http::status status) {
        http::response<http::string_body> response(status, request.version());
        response.set(http::field::content_type, "text/plain");
        response.body() = std::string(http::obsolete_reason(status)) + "\n";
        Respond(request, std::move(response));
    }

    template <class Body>
    void Respond(const HttpRequest& request, http::response<Body> response) {
        response.keep_alive(false);
        response.set("X-Content-Type-Options", "nosniff");
        response.prepare_payload();
        deadline_ = SteadyNow() + kDownloadTime;
        if (request.method() == http::verb::head)
            return Write(http::response<http::empty_body>(response.base()));
        Write(std::move(response));
    }

    void Write(auto response) {
        const auto kept = std::make_shared<decltype(response)>(std::move(response));
        http::async_write(wire_.socket, *kept, [self = shared_from_this(), kept](error_code, std::size_t) {});
    }

    void Upgrade(const HttpRequest& request) {
        stream_.read_message_max(kMaxRequestBytes);
        stream_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(http::field::server, "pellamora-server");
        }));
        stream_.control_callback([this](auto, auto) {
            Heard();
            if (!controlFrames_.Spend(1, lastHeard_)) Overflow();
        });
        stream_.async_accept(request, [self = shared_from_this()](error_code error) {
            if (!error) self->OnUpgraded();
        });
    }

    void OnUpgraded() {
        deadline_.reset();
        Heard();
        peer_ = hub_.service.Connect(*this, origin_);
        Read();
    }

    void Read() {
        stream_.async_read(incoming_, [self = shared_from_this()](error_code error, std::size_t size) {
            self->OnRead(error, size);
        });
    }

    void OnRead(error_code error, std::size_t size) {
        if (error) {
            hub_.service.Disconnect(peer_);
            return Abort();
        }
        Heard();
        // Text is not the protocol, whatever it spells; the service closes a peer for an empty message.
        hub_.service.Receive(
            peer_, {static_cast<const char*>(incoming_.data().data()), stream_.got_binary() ? size : 0});
        incoming_.clear();
        if (incoming_.capacity() > kKeptReadBuffer) incoming_.shrink_to_fit();
        Read();
    }

    void Heard() {
        lastHeard_ = SteadyNow();
        isPinged_ = false;
    }

    // A server's frames are not masked, so a whole binary message is this header and the bytes.
    void Send(std::string_view message) override {
        static_assert(kMaxNoticeBytes <= 0xffff);
        if (wire_.QueuedBytes() + message.size() > hub_.options.maxQueuedBytes) return Overflow();
        if (isOverflowing_) return;
        const bool isShort = message.size() < 126;
        const char header[] = {'\x82', static_cast<char>(isShort ? message.size() : 126),
                               static_cast<char>(message.size() >> 8), static_cast<char>(message.size())};
        wire_.Queue({header, isShort ? 2u : 4u});
        wire_.Queue(message);
    }

    void Close() override {
        deadline_ = SteadyNow() + kCloseTime;
        stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
    }

    void Overflow() {
        isOverflowing_ = true;
        OnQueued();
    }

    void OnQueued() override {
        if (!std::exchange(isListedUnflushed_, true)) hub_.unflushed.push_back(this);
    }

    Hub& hub_;
    const std::optional<http::status> refusal_;
    websocket::stream<QueuedSocket, false> stream_;
    QueuedSocket& wire_;
    boost::beast::flat_buffer incoming_;
    std::string origin_;
    std::uint64_t serial_;
    std::size_t place_ = Group().size();
    PeerId peer_ = 0;
    std::optional<Millis> deadline_;  // while not an open WebSocket
    Millis lastHeard_{};
    Allowance controlFrames_{50, Millis{20}};
    bool isPinged_ = false;
    bool isListedUnflushed_ = false;
    bool isWaitingToWrite_ = false;
    bool isOverflowing_ = false;
};

}  // namespace

class Server::Impl {
public:
    Impl(int descriptor, ServerOptions options) : hub_(std::move(options)) {
        acceptor_.assign(asio::ip::tcp::v6(), descriptor);
        if (hub_.options.stopOnSignals) {
            signals_.emplace(io_, SIGTERM, SIGINT).async_wait([this](error_code error, int) {
                if (!error) BeginStop();
            });
        }
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() = default;

    // Each round runs what is ready, then writes what it queued. A server that keeps up sleeps until each
    // request and writes the answer at once, since asking for more would cost a system call that finds
    // nothing. One that falls behind hardly sleeps; it runs all that is ready before it writes, so its writes
    // gather.
    void Run() {
        Accept();
        Tick();
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            if (io_.run_one() == 0) return;
            const bool wasWoken = std::chrono::steady_clock::now() - start >= kWokenAfter;
            if (!wasWoken) {
                for (int handled = 1; handled < kMaxHandlersPerRound && io_.poll_one() > 0;) ++handled;
            }
            FlushAll();
        }
    }

    void Stop() {
        asio::post(io_, [this] { BeginStop(); });
    }

private:
    // Sessions, each a cache miss of its own, are fetched this many ahead of their turn.
    static constexpr std::size_t kInspectedAhead = 8;
    // Bounds the wait of the first of a round for its writes.
    static constexpr int kMaxHandlersPerRound = 1000;
    // A first handler that took longer than this, waiting included, most likely followed a sleep, and then
    // little else is ready.
    static constexpr std::chrono::microseconds kWokenAfter{50};

    void FlushAll() {
        for (Session* session : hub_.unflushed) session->Flush();
        hub_.unflushed.clear();
    }

    void Accept() {
        isAccepting_ = true;
        acceptor_.async_accept([this](error_code error, Socket socket) {
            // Out of descriptors, most likely: the next tick tries again.
            isAccepting_ = false;
            if (error || stopAt_) return;
            Welcome(std::move(socket));
            Accept();
        });
    }

    void Welcome(Socket socket) {
        lastBusy_ = SteadyNow();
        error_code error;
        std::string origin = OriginOf(socket.remote_endpoint(error).address());
        if (error) return;
        // A client can tell a full server from one that is down, and a busy address from either.
        std::optional<http::status> refusal;
        if (hub_.connections >= hub_.options.maxConnections) {
            refusal = http::status::service_unavailable;
        } else if (!hub_.Admit(origin)) {
            refusal = http::status::too_many_requests;
        }
        if (refusal) {
            if (hub_.turnedAway >= kMaxTurnedAway) return;
            origin.clear();
        }
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        socket.set_option(Socket::send_buffer_size(kSendBufferBytes), error);
        socket.non_blocking(true, error);
        std::make_shared<Session>(hub_, std::move(socket), std::move(origin), ++lastSerial_, refusal)
            ->Start();
    }

    void Tick() {
        const Millis now = SteadyNow();
        hub_.service.Tick();
        const std::vector<Session*>& group = hub_.groups[++ticks_ % kGroups];
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i + kInspectedAhead < group.size()) group[i + kInspectedAhead]->Prefetch();
            group[i]->Inspect(now);
        }
        if (hub_.connections > 0 || hub_.service.RoomCount() > 0) lastBusy_ = now;
        if (hub_.options.exitWhenIdle && now - lastBusy_ >= *hub_.options.exitWhenIdle) BeginStop();

        if (stopAt_ && (hub_.connections == 0 || now >= *stopAt_)) return AbortAll();
        if (!stopAt_ && !isAccepting_) Accept();
        timer_.expires_after(kTick);
        timer_.async_wait([this](error_code) { Tick(); });
    }

    void BeginStop() {
        if (stopAt_) return;
        stopAt_ = SteadyNow() + kCloseTime;
        error_code ignored;
        acceptor_.close(ignored);
        if (signals_) signals_->cancel();
        hub_.service.Stop();
    }

    // With nothing left pending, `Run` returns.
    void AbortAll() {
        for (const auto& group : hub_.groups) {
            for (Session* session : group) session->Abort();
        }
    }

    Hub hub_;
    // Only `Stop` comes from another thread, and it touches no socket.
    asio::io_context io_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    asio::basic_socket_acceptor<asio::ip::tcp, Executor> acceptor_{io_};
    asio::steady_timer timer_{io_};
    std::optional<asio::signal_set> signals_;
    std::optional<Millis> stopAt_;
    Millis lastBusy_ = SteadyNow();
    std::uint64_t lastSerial_ = 0;
    std::size_t ticks_ = 0;
    bool isAccepting_ = false;
};

Server::Server(ListeningSocket socket, ServerOptions options)
    : impl_(std::make_unique<Impl>(std::exchange(socket.descriptor_, -1), std::move(options))) {}

Server::~Server() = default;

void Server::Run() {
    impl_->Run();
}

void Server::Stop() {
    impl_->Stop();
}

}  // namespace rooms
