// A TCP socket whose writes never wait. They join a queue that leaves in one system call, so an event costs
// each receiver an append, and the WebSocket layer's own frames (pongs, the close) can never split ours.
// Private to server.cpp.
#pragma once

#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace rooms {

// Naming the executor spares every operation the cost of a type-erased one.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;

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

    Socket socket;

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
        socket.async_read_some(buffers, std::forward<Handler>(handler));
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
        boost::beast::websocket::async_teardown(role, stream.socket, std::forward<Handler>(handler));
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
