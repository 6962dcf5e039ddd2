/*
 * Serves scripted answers over loopback HTTP from one background thread, which takes connections
 * one after another. Each request's path is logged and looked up in a map that the test's thread
 * fills, and a mutex guards both map and log. The answers are raw bytes, so a test can also script
 * a malformed or unfinished reply.
 */
#include "support/app/scripted_web.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Each entry in `headers` must bring its own line end, as the one from Redirect does.
std::string Response(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status,
                       headers, body.size(), body);
}

std::string RequestedPath(int connection) {
    std::string request;
    // Read bytewise up to the blank line; a closed or timed-out connection ends the loop too and
    // may leave the path empty.
    for (char each = 0; !request.ends_with("\r\n\r\n") && recv(connection, &each, 1, 0) == 1;)
        request += each;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

ScriptedWeb::ScriptedWeb() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks one and getsockname writes it back into
    // `address`.
    if (bind(listener_, generic, size) != 0 || listen(listener_, 32) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this] { Run(); });
}

ScriptedWeb::~ScriptedWeb() {
    // This wakes the blocked accept4 with an error, which ends Run. Closing waits for the join, so
    // the thread does not accept on a closed descriptor.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string ScriptedWeb::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string ScriptedWeb::Address() const {
    return fmt::format("ws://127.0.0.1:{}", port_);
}

void ScriptedWeb::Serve(const std::string& path, const std::string& body, int status) {
    Script(path, Response(status, "", body));
}

void ScriptedWeb::Redirect(const std::string& path, const std::string& to) {
    Script(path, Response(302, "Location: " + to + "\r\n", ""));
}

void ScriptedWeb::Script(const std::string& path, std::string bytes, bool hang) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = {std::move(bytes), hang};
}

int ScriptedWeb::Requests(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::count(requested_.begin(), requested_.end(), path));
}

ScriptedWeb::Answer ScriptedWeb::AnswerTo(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    // Logged before the lookup, so paths answered with a 404 count as requests too.
    requested_.push_back(path);
    return answers_.contains(path) ? answers_[path] : Answer{Response(404, "", "Not here")};
}

void ScriptedWeb::Run() {
    std::vector<int> hanging;
    for (int connection = 0; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // No client can hold the others up for long.
        const timeval limit{.tv_sec = 1};
        for (const int way : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(connection, SOL_SOCKET, way, &limit, sizeof limit);
        const Answer answer = AnswerTo(RequestedPath(connection));
        send(connection, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
        // Hanging connections stay open until the accept loop ends.
        answer.hang ? hanging.push_back(connection) : void(close(connection));
    }
    for (const int connection : hanging) close(connection);
}

}  // namespace testing_support
