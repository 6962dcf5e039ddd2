#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "drive/state.h"
#include "support/app/child_process.h"
#include "support/engine/temp_folder.h"

namespace pellamora::drive {
class Driver;
}

namespace testing_support {

using pellamora::drive::Json;

struct AppOptions {
    int seed = 1;
    std::string size = "540x960";
    std::string language = "en";
    /// Such as "ws://127.0.0.1:4000".
    std::string server;
    /// A fresh folder when empty.
    std::string dataFolder;
    std::vector<std::string> moreFlags;
};

/// The whole app, steered by the driver's commands. Whatever does not come about throws, which fails the
/// test. An error in the log fails it too, unless it is expected.
class SteeredApp {
public:
    SteeredApp(const SteeredApp&) = delete;
    SteeredApp& operator=(const SteeredApp&) = delete;
    virtual ~SteeredApp();

    /// The answer, even to a command that is refused.
    Json Try(const std::string& command);
    Json Do(const std::string& command);

    void Step(double seconds);
    void Tap(const std::string& id) { Do("tap " + id); }
    void Back() { Do("back"); }
    /// Steps, a tenth of a second at a time, until the control can be reached.
    void TapWhenReady(const std::string& id, double limitSeconds = 30);
    void StepUntil(const std::string& what, const std::function<bool()>& isSo, double limitSeconds = 30);
    /// StepUntil for one entry of the state, such as ("popup", "GameOver").
    void WaitFor(const std::string& key, const Json& value, double limitSeconds = 30);

    /// As of the last command.
    const Json& State() const { return state_; }
    std::vector<std::string> ControlIds();
    bool CanTap(const std::string& id);
    std::string TextOf(const std::string& id);

    const std::vector<std::string>& Log() const { return log_; }
    /// How many lines hold `text`.
    int Logged(std::string_view text) const;
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    const std::string& DataFolder() const { return options_.dataFolder; }

protected:
    explicit SteeredApp(AppOptions options);
    std::vector<std::string> Flags() const;
    virtual Json Send(const std::string& command) = 0;

private:
    [[noreturn]] void Fail(const std::string& problem);

    TempFolder folder_;
    AppOptions options_;
    Json state_;
    std::vector<std::string> log_;
    std::vector<std::string> expectedErrors_;
};

/// In this process, where the test can also look inside it. A test has at most one.
class App final : public SteeredApp {
public:
    explicit App(AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() override;

    /// The driver's engine, for drawing as a window draws.
    pellamora::drive::Driver& Driven() { return *driver_; }

private:
    Json Send(const std::string& command) override;

    std::unique_ptr<pellamora::drive::Driver> driver_;
};

/// In a process of its own: for a second start on one data folder, or for several players.
class AppProcess final : public SteeredApp {
public:
    explicit AppProcess(AppOptions options = {});
    /// Expects a clean exit, so that the sanitizers' findings fail the test.
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;
    ~AppProcess() override;

    void Kill();

private:
    Json Send(const std::string& command) override;

    ChildProcess process_;
};

}  // namespace testing_support
