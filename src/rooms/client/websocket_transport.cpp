/*
 * Carries links over WebSockets, with or without TLS, on one network thread that the first dial
 * starts. A link resolves, connects, secures and upgrades in a chain of handlers, then keeps one
 * read pending and writes its outbox one message at a time. Calls from the client are posted to
 * the network thread, so the connection's own state needs no lock; the inbox and the ending are
 * shared through the base class. A single timer serves in turn as connect deadline, silence watch
 * and close deadline, and failures end in `Fail`.
 */
#include "rooms/client/websocket_transport.h"

#include <cstddef>
#include <future>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "rooms/protocol/address.h"

namespace rooms {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using TlsSocket = asio::ssl::stream<tcp::socket>;

constexpr Millis kConnectTime{8000};
constexpr Millis kCloseTime{500};
constexpr std::size_t kMaxOutboxBytes = std::size_t{1024} * 1024;

Millis SteadyNow() {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

// The three calls of `Link` come from the client's thread; everything else runs on the network's.
template <class Socket>
class WebSocketLink final : public Link, public std::enable_shared_from_this<WebSocketLink<Socket>> {
public:
    WebSocketLink(asio::io_context& io, ServerAddress address, Millis silenceLimit, auto&... tls)
        : io_(io),
          address_(std::move(address)),
          silenceLimit_(silenceLimit),
          resolver_(io),
          stream_(io, tls...),
          timer_(io) {}

    // Separate from the constructor because `shared_from_this` works only once a shared pointer
    // owns the link.
    void Start() { asio::post(io_, Then(&WebSocketLink::Resolve)); }

    void Send(std::string message) override {
        asio::post(io_, [self = this->shared_from_this(), bytes = std::move(message)]() mutable {
            self->Enqueue(std::move(bytes));
        });
    }

    void Close() override {
        // Recorded at once on the caller's thread, so whatever the network reports while closing
        // cannot replace the cause. From here on `Deliver` also drops what arrives.
        End(DisconnectCause::ByClient);
        asio::post(io_, Then(&WebSocketLink::BeginClose));
    }

    void Cut(DisconnectCause cause) override {
        End(cause);
        asio::post(io_, [self = this->shared_from_this(), cause] { self->Fail(cause); });
    }

private:
    static constexpr bool kIsSecure = std::is_same_v<Socket, TlsSocket>;

    // A handler that keeps the link alive and does nothing once it has failed.
    template <class Step>
    auto Then(Step step) {
        return [self = this->shared_from_this(), step](auto&&... results) {
            if (!self->isOver_) (*self.*step)(results...);
        };
    }

    tcp::socket& Tcp() { return boost::beast::get_lowest_layer(stream_); }

    void Resolve() {
        // One deadline covers the whole opening, from name lookup to WebSocket handshake; it runs
        // until `Watch` takes over the timer.
        FailAfter(kConnectTime);
        resolver_.async_resolve(address_.endpoint.host, std::to_string(address_.endpoint.port),
                                tcp::resolver::numeric_service, Then(&WebSocketLink::OnResolved));
    }

    void OnResolved(error_code error, const tcp::resolver::results_type& found) {
        if (error) return Fail(DisconnectCause::CannotConnect);
        asio::async_connect(Tcp(), found, Then(&WebSocketLink::OnConnected));
    }

    void OnConnected(error_code error, const tcp::endpoint&) {
        if (error) return Fail(DisconnectCause::CannotConnect);
        Tcp().set_option(tcp::no_delay(true), error);
        if constexpr (kIsSecure) {
            Secure(stream_.next_layer());
        } else {
            OnSecured({});
        }
    }

    void Secure(TlsSocket& tls) {
        std::string& host = address_.endpoint.host;
        error_code isName;
        asio::ip::make_address(host, isName);
        // Parsing fails for a name and succeeds for a literal such as 127.0.0.1. The server name
        // extension is meant for host names, so an address is left out.
        if (isName)
            SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                     host.data());
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(host));
        tls.async_handshake(asio::ssl::stream_base::client, Then(&WebSocketLink::OnSecured));
    }

    void OnSecured(error_code error) {
        if (error) return Fail(DisconnectCause::UntrustedServer);
        stream_.binary(true);
        stream_.auto_fragment(false);
        // A longer message makes the read fail, which `OnRead` reports as `ConnectionLost`.
        stream_.read_message_max(kMaxNoticeBytes);
        // Pings and pongs are handled inside the pending read and never reach `OnRead`, so they
        // are noted here as signs of life. The stream owning the callback is a member, so `this`
        // outlives it.
        stream_.control_callback([this](auto, auto) { lastHeard_ = SteadyNow(); });
        stream_.async_handshake(address_.endpoint.ToString(), address_.path, Then(&WebSocketLink::OnOpened));
    }

    void OnOpened(error_code error) {
        if (error) return Fail(DisconnectCause::CannotConnect);
        isOpen_ = true;
        lastHeard_ = SteadyNow();
        // Setting the timer anew cancels the connect deadline, whose handler then gets an error
        // and does nothing.
        Watch({});
        Read();
        // Messages sent before the connection opened have been waiting in the outbox.
        WriteNext();
    }

    void Read() { stream_.async_read(incoming_, Then(&WebSocketLink::OnRead)); }

    void OnRead(error_code error, std::size_t size) {
        if (error == websocket::error::closed) return Fail(DisconnectCause::ByServer);
        if (error) return Fail(DisconnectCause::ConnectionLost);
        lastHeard_ = SteadyNow();
        if (!Deliver({std::string(static_cast<const char*>(incoming_.data().data()), size), lastHeard_})) {
            return Fail(DisconnectCause::QueueOverflow);
        }
        incoming_.clear();
        Read();
    }

    void Enqueue(std::string message) {
        if (isOver_) return;
        outboxBytes_ += message.size();
        // The count includes the message now being written, since its size is taken off only in
        // `OnWritten`.
        if (outboxBytes_ > kMaxOutboxBytes) return Fail(DisconnectCause::QueueOverflow);
        outbox_.push_back(std::move(message));
        WriteNext();
    }

    void WriteNext() {
        // The stream allows one write at a time. A close waits until the outbox is empty, so
        // queued messages go out first, and `isWriting_` then stays set so that nothing follows
        // the close.
        if (!isOpen_ || isWriting_ || (outbox_.empty() && !isClosing_)) return;
        isWriting_ = true;
        if (outbox_.empty()) {
            stream_.async_close(websocket::close_code::normal, Then(&WebSocketLink::OnClosed));
        } else {
            // The buffer only refers to the string, so it must stay at the front until written.
            // Appending to a deque does not move it.
            stream_.async_write(asio::buffer(outbox_.front()), Then(&WebSocketLink::OnWritten));
        }
    }

    // After a failed write the read still brings the server's last words, then reports the end.
    void OnWritten(error_code error, std::size_t) {
        // `isWriting_` stays true, so no further write is started on the broken stream.
        if (error) return;
        outboxBytes_ -= outbox_.front().size();
        outbox_.pop_front();
        isWriting_ = false;
        WriteNext();
    }

    // The server pings a silent client; we only ask when we have not heard even that.
    void Watch(error_code error) {
        // An error means the timer was cancelled or set anew. If the wait had already finished
        // when closing began, the second test keeps it from overwriting the close deadline.
        if (error || isClosing_) return;
        const Millis now = SteadyNow();
        if (IsNeglected(now)) return Fail(DisconnectCause::KeepAliveExpired);
        if (now - lastHeard_ >= silenceLimit_) return Fail(DisconnectCause::TimedOut);
        // With a limit of 12 s the watch runs every second, pings after 8 s of silence and gives
        // up at 12 s. The flag is set only when a ping is due and prevents a second one while the
        // first is still being sent.
        if (now - lastHeard_ >= silenceLimit_ * 2 / 3 && !std::exchange(isPinging_, true)) {
            stream_.async_ping({}, Then(&WebSocketLink::OnPinged));
        }
        timer_.expires_after(silenceLimit_ / 12);
        timer_.async_wait(Then(&WebSocketLink::Watch));
    }

    void OnPinged(error_code) { isPinging_ = false; }

    void BeginClose() {
        if (!isOpen_) return Fail(DisconnectCause::ByClient);
        isClosing_ = true;
        // Bounds both the flushing of the outbox and the closing handshake. If it runs out,
        // `TimedOut` is passed to `Fail`, but the `ByClient` recorded earlier stands.
        FailAfter(kCloseTime);
        WriteNext();
    }

    void OnClosed(error_code) { Fail(DisconnectCause::ByClient); }

    void FailAfter(Millis limit) {
        timer_.expires_after(limit);
        timer_.async_wait(Then(&WebSocketLink::OnDeadline));
    }

    void OnDeadline(error_code error) {
        if (!error) Fail(DisconnectCause::TimedOut);
    }

    // May run more than once, as the first cause stands and the rest can be repeated. Cancelling
    // and closing make pending operations finish with errors; `isOver_` turns their handlers into
    // no-ops, and as they go they release their hold on the link.
    void Fail(DisconnectCause cause) {
        End(cause);
        isOver_ = true;
        error_code ignored;
        resolver_.cancel();
        timer_.cancel();
        Tcp().close(ignored);
    }

    asio::io_context& io_;
    ServerAddress address_;
    Millis silenceLimit_;
    tcp::resolver resolver_;
    websocket::stream<Socket, false> stream_;
    asio::steady_timer timer_;
    boost::beast::flat_buffer incoming_;
    std::deque<std::string> outbox_;
    std::size_t outboxBytes_ = 0;
    Millis lastHeard_{};
    bool isOpen_ = false;
    bool isWriting_ = false;
    bool isPinging_ = false;
    bool isClosing_ = false;
    bool isOver_ = false;
};

// Without the authorities every certificate fails its check, which is the safe way to go wrong.
void LoadAuthorities(asio::ssl::context& tls, const std::string& extraAuthorities) {
    error_code ignored;
    tls.set_default_verify_paths(ignored);
    if (!extraAuthorities.empty()) tls.load_verify_file(extraAuthorities, ignored);
}

}  // namespace

// Members are destroyed from the last to the first, so the TLS context outlives `io`, whose queued
// handlers may refer to it.
struct WebSocketTransport::Network {
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    // Keeps `run` from returning while there is no link to serve.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    // Fulfilled when `run` returns; a `std::thread` cannot be joined with a time limit, so the
    // destructor waits on this instead.
    std::promise<void> idle;
    std::thread thread;
};

WebSocketTransport::WebSocketTransport(WebSocketOptions options) : options_(std::move(options)) {}

// Links that are closing get their moment to say goodbye, but a peer that never answers cannot keep us here.
WebSocketTransport::~WebSocketTransport() {
    if (!network_) return;
    network_->work.reset();
    // Without the guard, `run` returns once the remaining handlers are done. After 500 * 4 = 2000
    // ms it is stopped regardless, so the join cannot hang on a silent peer.
    if (network_->idle.get_future().wait_for(kCloseTime * 4) == std::future_status::timeout)
        network_->io.stop();
    network_->thread.join();
}

Millis WebSocketTransport::Now() const {
    return SteadyNow();
}

std::shared_ptr<Link> WebSocketTransport::Dial(const std::string& address) {
    const std::optional<ServerAddress> parsed = ParseServerAddress(address);
    if (!parsed) return nullptr;
    if (!network_) {
        network_ = std::make_unique<Network>();
        network_->thread = std::thread([&network = *network_] {
            network.io.run();
            network.idle.set_value();
        });
    }
    const auto start = [](auto link) {
        link->Start();
        return link;
    };
    if (!parsed->isSecure) {
        return start(
            std::make_shared<WebSocketLink<tcp::socket>>(network_->io, *parsed, options_.silenceLimit));
    }
    if (!network_->tls) {
        // Created for the first secure link and shared by later ones.
        asio::ssl::context& tls = network_->tls.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        // Reading the system's certificates takes longer than a frame.
        asio::post(network_->io, [&tls, extra = options_.extraAuthorities] { LoadAuthorities(tls, extra); });
    }
    // The loading was posted before this link starts, and both run on the one network thread, so
    // the authorities are in place when the handshake checks a certificate.
    return start(std::make_shared<WebSocketLink<TlsSocket>>(network_->io, *parsed, options_.silenceLimit,
                                                            *network_->tls));
}

}  // namespace rooms
