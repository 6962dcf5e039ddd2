#pragma once

#include <mutex>
#include <sstream>

#include "app/application.h"
#include "drive/state.h"

namespace pellamora::drive {

/// The whole app with no window, steered by the commands of docs/driver.md. It acts only as a person could.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(const LaunchOptions& options);

    /// Carries out one command and gives its answer.
    Json Execute(const std::string& line);

    Engine& GetEngine() { return application_.GetEngine(); }

private:
    /// Collects the console's lines for as long as it lives.
    class LogTap {
    public:
        LogTap();
        LogTap(const LogTap&) = delete;
        LogTap& operator=(const LogTap&) = delete;
        ~LogTap();
        std::vector<std::string> Take();

    private:
        std::mutex mutex_;
        std::vector<std::string> lines_;
    };
    using Arguments = std::istringstream;

    void Pref(Arguments& arguments);
    void Step(Arguments& arguments);
    void Controls(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Wheel(Arguments& arguments);
    void Type(Arguments& arguments);
    void PressKey(Arguments& arguments);
    void Back(Arguments& arguments);
    void Pause(Arguments& arguments);
    void Network(Arguments& arguments);
    void Shot(Arguments& arguments);

    void Frame();
    void Stroke(Vec2 from, Vec2 to, int frames);

    LogTap log_;
    Application application_;
    Json answer_;
};

/// On one line, whatever bytes the texts hold.
std::string Print(const Json& answer);

}  // namespace pellamora::drive
