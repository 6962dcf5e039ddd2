// A TCP socket whose writes never wait. They join a queue that leaves in one system call, so an event costs
// each receiver an append, and the WebSocket layer's own frames (pongs, the close) can never split ours.
// Private to server.cpp.
#pragma once

#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <boost/version.hpp>

// The reactor's own read tries again before it waits, even after a read that emptied the socket, which costs
// a system call for each message that finds nothing. Its internals are known for this version only; any other
// reads as usual.
#if BOOST_VERSION == 108100 && defined(BOOST_ASIO_HAS_EPOLL) && !defined(BOOST_ASIO_HAS_IO_URING_AS_DEFAULT)
#define PELLAMORA_READ_UNTIL_EMPTY 1
#include <cerrno>
#include <cstring>

#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>
#include <boost/asio/detail/socket_ops.hpp>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace rooms {

// Naming the executor spares every operation the cost of a type-erased one.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;

#ifdef PELLAMORA_READ_UNTIL_EMPTY
namespace detail = boost::asio::detail;

// Asio's receive, but a read after which the kernel has nothing left, not even the end, tells the reactor
// that the socket is empty. Whatever arrives later makes it ready again, and the reactor then reads. The mark
// is set in the same step as the read, so no readiness can slip between them.
template <class Buffers, class Handler>
class ReadOperation : public detail::reactor_op {
public:
    BOOST_ASIO_DEFINE_HANDLER_PTR(ReadOperation);

    ReadOperation(detail::socket_type socket, const Buffers& buffers, Handler& handler,
                  const Executor& executor)
        : reactor_op(boost::system::error_code(), &ReadOperation::Perform, &ReadOperation::Complete),
          socket_(socket),
          buffers_(buffers),
          handler_(std::move(handler)),
          work_(handler_, executor) {}

private:
    using Adapter = detail::buffer_sequence_adapter<boost::asio::mutable_buffer, Buffers>;

    static status Perform(reactor_op* base) {
        auto* read = static_cast<ReadOperation*>(base);
        Adapter buffers(read->buffers_);
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        msghdr message{};
        message.msg_iov = buffers.buffers();
        message.msg_iovlen = buffers.count();
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t size = 0;
        while ((size = ::recvmsg(read->socket_, &message, 0)) < 0 && errno == EINTR) {
        }
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return not_done;
        if (size <= 0) {
            read->ec_ = size == 0
                            ? boost::asio::error::eof
                            : boost::system::error_code(errno, boost::asio::error::get_system_category());
            return done_and_exhausted;
        }
        read->bytes_transferred_ = static_cast<std::size_t>(size);
        // Left unread, counting an end that has come as one; missing where the socket was not asked for it.
        for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
            if (part->cmsg_level != SOL_TCP || part->cmsg_type != TCP_CM_INQ) continue;
            int unread = 0;
            std::memcpy(&unread, CMSG_DATA(part), sizeof unread);
            return unread == 0 ? done_and_exhausted : done;
        }
        return done;
    }

    // As Asio's own: the memory goes back before the handler runs.
    static void Complete(void* owner, detail::operation* base, const boost::system::error_code&,
                         std::size_t) {
        auto* read = static_cast<ReadOperation*>(base);
        ptr kept = {std::addressof(read->handler_), read, read};
        detail::handler_work<Handler, Executor> work(std::move(read->work_));
        detail::binder2<Handler, boost::system::error_code, std::size_t> handler(read->handler_, read->ec_,
                                                                                 read->bytes_transferred_);
        kept.h = std::addressof(handler.handler_);
        kept.reset();
        if (owner) work.complete(handler, handler.handler_);
    }

    detail::socket_type socket_;
    Buffers buffers_;
    Handler handler_;
    detail::handler_work<Handler, Executor> work_;
};
#endif

// A socket whose reads wait for it to be ready once they have emptied it.
class ReadingSocket : public Socket {
public:
    explicit ReadingSocket(Socket&& connected) : Socket(std::move(connected)) {
#ifdef PELLAMORA_READ_UNTIL_EMPTY
        // Each read then says what it left; where this fails, reads try again before they wait, as usual.
        const int on = 1;
        setsockopt(native_handle(), SOL_TCP, TCP_INQ, &on, sizeof on);
#endif
    }

    template <class Buffers, class Handler>
    void ReadSome(const Buffers& buffers, Handler handler) {
#ifdef PELLAMORA_READ_UNTIL_EMPTY
        auto& socket = impl_.get_implementation();
        const bool isUsual =
            (socket.state_ & detail::socket_ops::non_blocking) == 0 ||
            detail::buffer_sequence_adapter<boost::asio::mutable_buffer, Buffers>::all_empty(buffers) ||
            boost::asio::get_associated_cancellation_slot(handler).is_connected();
        if (!isUsual) {
            using Read = ReadOperation<Buffers, Handler>;
            const bool isContinuation = boost_asio_handler_cont_helpers::is_continuation(handler);
            typename Read::ptr made = {std::addressof(handler), Read::ptr::allocate(handler), nullptr};
            made.p = new (made.v) Read(socket.socket_, buffers, handler, impl_.get_executor());
            boost::asio::use_service<detail::reactor>(impl_.get_executor().context())
                .start_op(detail::reactor::read_op, socket.socket_, socket.reactor_data_, made.p,
                          isContinuation, true);
            made.v = made.p = nullptr;
            return;
        }
#endif
        async_read_some(buffers, std::move(handler));
    }
};

// The lower-case names are those that Asio asks of a stream.
class QueuedSocket {
public:
    class Owner {
    public:
        // `Flush` should be called soon.
        virtual void OnQueued() = 0;

    protected:
        ~Owner() = default;
    };

    using executor_type = Executor;

    QueuedSocket(Socket connected, Owner& owner) : socket(std::move(connected)), owner_(owner) {}

    ReadingSocket socket;

    std::size_t QueuedBytes() const { return queue_.size(); }

    void Queue(std::string_view bytes) {
        queue_ += bytes;
        owner_.OnQueued();
    }

    // `would_block` when some of the queue is left.
    boost::system::error_code Flush() {
        boost::system::error_code error;
        while (!queue_.empty() && !error) queue_.erase(0, socket.send(boost::asio::buffer(queue_), 0, error));
        if (queue_.empty() && queue_.capacity() > kKeptCapacity) queue_.shrink_to_fit();
        return error;
    }

    Executor get_executor() { return socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        socket.ReadSome(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        for (const boost::asio::const_buffer part : boost::beast::buffers_range_ref(buffers)) {
            Queue({static_cast<const char*>(part.data()), part.size()});
        }
        boost::asio::post(get_executor(), boost::beast::bind_front_handler(
                                              std::forward<Handler>(handler), boost::system::error_code{},
                                              boost::asio::buffer_size(buffers)));
    }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, QueuedSocket& stream, Handler&& handler) {
        stream.Flush();
        boost::beast::websocket::async_teardown(role, static_cast<Socket&>(stream.socket),
                                                std::forward<Handler>(handler));
    }

    friend void beast_close_socket(QueuedSocket& stream) {
        boost::system::error_code ignored;
        stream.socket.close(ignored);
    }

private:
    static constexpr std::size_t kKeptCapacity = 256;

    Owner& owner_;
    std::string queue_;
};

}  // namespace rooms
