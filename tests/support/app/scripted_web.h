#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A web server on loopback that answers as it is told, for what the real one would never do.
class ScriptedWeb {
public:
    ScriptedWeb();
    ScriptedWeb(const ScriptedWeb&) = delete;
    ScriptedWeb& operator=(const ScriptedWeb&) = delete;
    ~ScriptedWeb();

    std::string Url(const std::string& path = {}) const;
    /// For AppOptions::server.
    std::string Address() const;

    // Any other path gets a 404.
    void Serve(const std::string& path, const std::string& body, int status = 200);
    void Redirect(const std::string& path, const std::string& to);
    /// These very bytes, and then the connection closes or, with `hang`, stays open and silent.
    void Script(const std::string& path, std::string bytes, bool hang = false);

    int Requests(const std::string& path) const;

private:
    struct Answer {
        std::string bytes;
        bool hang = false;
    };

    void Run();
    Answer AnswerTo(const std::string& path);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requested_;
    std::jthread thread_;
};

}  // namespace testing_support
