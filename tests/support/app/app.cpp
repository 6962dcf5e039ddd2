/*
 * Steers the app with text commands and turns whatever goes wrong into a test failure. Commands
 * pass through Try, which hands them to Send, keeps the state from the answer and gathers its log
 * lines. Do adds an exception for a refused command, and the waits repeat short steps until a
 * condition holds. App answers from a driver in this process, AppProcess by exchanging lines with
 * a child. The log is searched for unexpected errors when the object is destroyed.
 */
#include "support/app/app.h"

#include <csignal>

#include "app/flags.h"
#include "drive/driver.h"

namespace testing_support {
namespace {

constexpr double kPollSeconds = 0.1;
constexpr std::size_t kLinesShownOnFailure = 25;

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != line.npos;
}

}  // namespace

SteeredApp::SteeredApp(AppOptions options) : options_(std::move(options)) {
    // Done in the base constructor, because the derived ones already call Flags while they are
    // being built.
    if (options_.dataFolder.empty()) options_.dataFolder = folder_.Path();
}

SteeredApp::~SteeredApp() {
    // The log is judged only here, so ExpectError also counts when it is called after the error. A
    // part of the line is enough for a match.
    for (const std::string& line : log_) {
        const auto isThis = [&](const std::string& text) { return Holds(line, text); };
        if (line.starts_with("Error: ") &&
            std::none_of(expectedErrors_.begin(), expectedErrors_.end(), isThis)) {
            ADD_FAILURE() << "The app logged: " << line;
        }
    }
}

std::vector<std::string> SteeredApp::Flags() const {
    std::vector<std::string> flags{"--data-dir", options_.dataFolder, "--seed", std::to_string(options_.seed),
                                   "--size",     options_.size,       "--lang", options_.language};
    if (!options_.server.empty()) flags.insert(flags.end(), {"--server", options_.server});
    flags.insert(flags.end(), options_.moreFlags.begin(), options_.moreFlags.end());
    return flags;
}

Json SteeredApp::Try(const std::string& command) {
    Json answer = Send(command);
    // Taken from refused commands too, so the state is current even when the caller ignores the
    // error.
    state_ = answer["state"];
    for (const Json& line : answer["log"]) log_.push_back(line);
    return answer;
}

Json SteeredApp::Do(const std::string& command) {
    Json answer = Try(command);
    if (answer.contains("error"))
        Fail(fmt::format("\"{}\" was refused: {}", command, answer["error"].get<std::string>()));
    return answer;
}

void SteeredApp::Step(double seconds) {
    Do(fmt::format("step {}", seconds));
}

void SteeredApp::TapWhenReady(const std::string& id, double limitSeconds) {
    // The condition is itself the tap: refused attempts are repeated, and the first accepted one
    // ends the wait.
    StepUntil(
        "the control " + id, [&] { return !Try("tap " + id).contains("error"); }, limitSeconds);
}

void SteeredApp::StepUntil(const std::string& what, const std::function<bool()>& isSo, double limitSeconds) {
    // Asks before the first step, so a condition that already holds costs no time. The limit
    // counts the app's seconds, not real ones: with 0.2 the app makes three steps, and the wait
    // fails at 0.3.
    for (double waited = 0; !isSo(); waited += kPollSeconds) {
        if (waited > limitSeconds) Fail(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        Step(kPollSeconds);
    }
}

void SteeredApp::WaitFor(const std::string& key, const Json& value, double limitSeconds) {
    StepUntil(
        key + " = " + value.dump(), [&] { return state_[key] == value; }, limitSeconds);
}

std::vector<std::string> SteeredApp::ControlIds() {
    std::vector<std::string> ids;
    // Uses Try because Fail lists the controls through here, and Do would lead back into Fail on a
    // refusal.
    for (const Json answer = Try("controls"); const Json& control : answer["controls"])
        ids.push_back(control["id"]);
    return ids;
}

bool SteeredApp::CanTap(const std::string& id) {
    const std::vector<std::string> ids = ControlIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string SteeredApp::TextOf(const std::string& id) {
    for (const Json answer = Do("controls"); const Json& control : answer["controls"]) {
        if (control["id"] == id) return control["text"];
    }
    Fail("there is no control " + id);
}

int SteeredApp::Logged(std::string_view text) const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [&](const auto& line) { return Holds(line, text); }));
}

void SteeredApp::Fail(const std::string& problem) {
    // Asking for the controls is a command as well, so the state and log printed below are those
    // after it.
    std::string report = fmt::format("{}\ncontrols: {}\n", problem, testing::PrintToString(ControlIds()));
    report += "state: " + pellamora::drive::Print(state_) + "\nthe log ends:";
    // The smaller of the two numbers keeps the subtraction from going below zero: 40 lines start
    // at index 15, 10 lines at index 0.
    for (std::size_t i = log_.size() - std::min(log_.size(), kLinesShownOnFailure); i < log_.size(); ++i) {
        report += "\n  " + log_[i];
    }
    throw std::runtime_error(report);
}

App::App(AppOptions options) : SteeredApp(std::move(options)) {
    // Must outlive the parsing, since argv only points into these strings.
    const std::vector<std::string> flags = Flags();
    std::vector<const char*> argv{"test"};
    for (const std::string& flag : flags) argv.push_back(flag.c_str());
    const auto parsed = pellamora::ParseFlags(static_cast<int>(argv.size()), argv.data(), /*driven=*/true);
    // Throws if the flags did not parse into launch options.
    driver_ = std::make_unique<pellamora::drive::Driver>(std::get<pellamora::LaunchOptions>(parsed));
}

// Defined here, where Driver is a complete type, as the unique_ptr needs that to delete it.
App::~App() = default;

Json App::Send(const std::string& command) {
    return driver_->Execute(command);
}

AppProcess::AppProcess(AppOptions options)
    : SteeredApp(std::move(options)), process_("pellamora-drive", Flags()) {}

AppProcess::~AppProcess() {
    // After Kill the process counts as finished, so its exit code is not judged.
    if (!process_.HasFinished()) EXPECT_EQ(process_.Finish(), 0) << "the exit code of the app";
}

void AppProcess::Kill() {
    process_.Signal(SIGKILL);
    process_.Finish();
}

Json AppProcess::Send(const std::string& command) {
    process_.WriteLine(command);
    const std::optional<std::string> answer = process_.ReadLine();
    // The output has ended, so Finish can collect the exit code for the message.
    if (!answer)
        throw std::runtime_error(fmt::format("the app ended with {} at \"{}\"", process_.Finish(), command));
    return Json::parse(*answer);
}

}  // namespace testing_support
