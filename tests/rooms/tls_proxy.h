#pragma once

#include <cstdint>
#include <string>
#include <thread>

struct ssl_ctx_st;

namespace rooms::test {

// A blocking socket.
int ConnectToLoopback(std::uint16_t port);

// What stands before the server in production: ends TLS and passes the bytes on, one connection at a time.
class TlsProxy {
public:
    // Makes a self-signed certificate for `hostName` and writes it to `certificateFile`.
    TlsProxy(std::uint16_t serverPort, const std::string& hostName, const std::string& certificateFile);
    TlsProxy(const TlsProxy&) = delete;
    TlsProxy& operator=(const TlsProxy&) = delete;
    ~TlsProxy();

    std::uint16_t Port() const { return port_; }

private:
    void Relay(int client, std::uint16_t serverPort) const;

    ssl_ctx_st* context_;
    int listener_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace rooms::test
