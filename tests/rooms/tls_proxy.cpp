/*
 * Ends TLS on a free loopback port and relays the plain bytes to a server on the same machine. The
 * constructor prepares the certificate and the listening socket before it starts the thread, which
 * accepts clients and runs Relay for one after another. The destructor stops that thread before it
 * frees the socket and the context that the thread uses. A relay in progress holds up the
 * destructor until one of its ends closes.
 */
#include "rooms/tls_proxy.h"

#include <csignal>

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

namespace rooms::test {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

void Certify(SSL_CTX* context, const std::string& hostName, const std::string& certificateFile) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    // Valid from a minute ago, so that a small difference in time does not matter, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hostName.c_str()), -1, -1, 0);
    // Issuer and subject are the same and the key signs itself, which makes it self-signed. The
    // signature covers the fields above, so it has to come last.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());

    BIO* file = BIO_new_file(certificateFile.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context keeps its own references to both, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

int ConnectToLoopback(std::uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // Small, so that a peer that does not read is soon full.
    const int bufferBytes = 4096;
    // Set before connecting, because the window is negotiated during the handshake.
    setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
    const sockaddr_in address = Loopback(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "connect");
    }
    return connection;
}

TlsProxy::TlsProxy(std::uint16_t serverPort, const std::string& hostName, const std::string& certificateFile)
    : context_(SSL_CTX_new(TLS_server_method())), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a closed connection would otherwise end the whole test process. Now the write
    // fails and Relay stops.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(context_, hostName, certificateFile);
    // Port 0 lets the system choose, and getsockname then puts the chosen port into the address.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serverPort] {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client))
            Relay(client, serverPort);
    });
}

TlsProxy::~TlsProxy() {
    // Wakes the thread from accept, which then fails and ends the loop. The descriptor is closed
    // only after the join, so that its number cannot be reused while the thread still holds it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    SSL_CTX_free(context_);
}

void TlsProxy::Relay(int client, std::uint16_t serverPort) const {
    SSL* tls = SSL_new(context_);
    SSL_set_fd(tls, client);
    const int server = ConnectToLoopback(serverPort);
    pollfd ends[] = {{client, POLLIN}, {server, POLLIN}};
    // As large as the biggest TLS record, so one SSL_read takes a whole record and leaves nothing
    // inside OpenSSL that poll would not see.
    char bytes[16 * 1024];
    for (bool isOpen = SSL_accept(tls) == 1; isOpen && poll(ends, 2, -1) > 0;) {
        if (ends[0].revents) {
            const int size = SSL_read(tls, bytes, sizeof bytes);
            // A size of 0 or less means the end or an error, and closes both directions.
            isOpen = size > 0 && write(server, bytes, size) == size;
        } else {
            const auto size = static_cast<int>(read(server, bytes, sizeof bytes));
            isOpen = size > 0 && SSL_write(tls, bytes, size) == size;
        }
    }
    close(server);
    SSL_free(tls);
}

}  // namespace rooms::test
