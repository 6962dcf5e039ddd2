/*
 * Turns lines of text into input for the app and gives back JSON. Execute looks up the command's
 * method, which reads its arguments, reports input or changes a setting, and in most cases runs
 * frames through Frame. Whatever the outcome, the answer then gets the log lines since the last
 * one and the state of the app. A command that cannot be carried out throws a Refusal, which
 * becomes the answer's error.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "drive/controls.h"
#include "drive/match_state.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text_field.h"
#include "online/service/room_client.h"

namespace pellamora::drive {
namespace {

constexpr int kFramesOfADrag = 12;
constexpr double kLongestStepSeconds = 1e6;

// The only exception that Execute catches. Any other leaves the driver.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

// The value must be followed by a blank or the end, so 12x is refused as a whole number instead of
// being read as 12.
template <class T>
T Read(std::istream& arguments, std::string_view what) {
    T value{};
    if (!(arguments >> value) || (!arguments.eof() && arguments.peek() != ' '))
        throw Refusal(fmt::format("expected {}", what));
    return value;
}

// The braces guarantee that X is read before Y; as arguments of a plain function call the order
// would be open.
Vec2 ReadPoint(std::istream& arguments) {
    return {Read<float>(arguments, "X Y"), Read<float>(arguments, "X Y")};
}

bool ReadSwitch(std::istream& arguments) {
    const auto word = Read<std::string>(arguments, "on or off");
    if (word != "on" && word != "off") throw Refusal("expected on or off");
    return word == "on";
}

/// All that follows the next blank.
std::string ReadRest(std::istream& arguments) {
    std::string rest;
    std::getline(arguments.ignore(), rest);
    return rest;
}

void RequireForeground() {
    if (Platform().isPaused) throw Refusal("the app is paused");
}

// Two leading numbers are taken as a pixel, whatever lies there. Anything else is a control's id;
// if several share it, the frontmost that can be revealed wins, and its list stays scrolled.
Vec2 PixelToTap(const std::string& words) {
    Vec2 pixel;
    if (std::istringstream numbers(words); numbers >> pixel.x >> pixel.y) return pixel;
    for (const Control& control : ReachableControls()) {
        if (control.target->id != words) continue;
        if (const auto revealed = Reveal(*control.target)) return *revealed;
    }
    throw Refusal(fmt::format("no control \"{}\" can be reached", words));
}

/// Frames race ahead of real time, but not of the server: while its answer is due, a frame lasts as long as
/// it would in a window. Otherwise a ten-second time-out could pass before the first packet.
void LetTheServerAnswer() {
    using namespace std::chrono;
    if (Launch().server.empty() || Platform().isPaused) return;
    // The wait ends with the answer or after a sixtieth of a second of real time, whichever comes
    // first.
    const auto frameEnd = steady_clock::now() + duration<double>(Driver::kFrameSeconds);
    while (RoomClient().IsAwaitingServer() && steady_clock::now() < frameEnd)
        std::this_thread::sleep_for(100us);
}

}  // namespace

// The callback holds this object's address, so the tap cannot be copied and its destructor must
// take the callback away. The lock allows lines to come from another thread.
Driver::LogTap::LogTap() {
    console::Redirect([this](Severity severity, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(std::string(Prefix(severity)) + console::Render(line, /*withColours=*/false));
    });
}

Driver::LogTap::~LogTap() {
    console::Redirect({});
}

// Leaves the store empty, so each line appears in one answer only.
std::vector<std::string> Driver::LogTap::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
}

// The log is declared before the application, so it already listens while the app starts and still
// does while it is torn down.
Driver::Driver(const LaunchOptions& options) : application_(options) {}

Json Driver::Execute(const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands{
        {"pref", &Driver::Pref},   {"step", &Driver::Step},       {"controls", &Driver::Controls},
        {"tap", &Driver::Tap},     {"drag", &Driver::Drag},       {"wheel", &Driver::Wheel},
        {"type", &Driver::Type},   {"key", &Driver::PressKey},    {"back", &Driver::Back},
        {"pause", &Driver::Pause}, {"network", &Driver::Network}, {"shot", &Driver::Shot}};
    // The last answer was moved out, so the member has to be made an object again.
    answer_ = Json::object();
    try {
        Arguments arguments(line);
        const auto name = Read<std::string>(arguments, "a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw Refusal(fmt::format("there is no command \"{}\"", name));
        (this->*command->second)(arguments);
    } catch (const Refusal& refusal) {
        answer_["error"] = refusal.what();
    }
    answer_["log"] = log_.Take();
    answer_["state"] = DescribeState();
    // Bytes to mebibytes with one decimal: 5,000,000 bytes become 4.8.
    answer_["state"]["pictures"] = std::round(GetEngine().CachedPictureBytes() / 1048576.0 * 10) / 10;
    if (Platform().QuitRequested()) answer_["state"]["quit"] = true;
    // A member is not moved on return by itself; without this the answer would be copied.
    return std::move(answer_);
}

// The match is looked at after every frame, so that its end is recorded before a later frame can
// unload the board. Once the app has asked to quit, the engine is stepped no more.
void Driver::Frame() {
    LetTheServerAnswer();
    if (!Platform().QuitRequested()) GetEngine().Step(kFrameSeconds);
    WatchMatch();
}

// Press and release each get a frame of their own, so the app sees both. A tap passes 0 frames:
// the loop and its division are skipped, and it takes 2 frames in all, where a drag of 12 takes
// 14.
void Driver::Stroke(Vec2 from, Vec2 to, int frames) {
    Input().Report(input::PointerMoved{from});
    Input().Report(input::PointerButton{.down = true});
    Frame();
    for (int frame = 1; frame <= frames; ++frame) {
        Input().Report(
            input::PointerMoved{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        Frame();
    }
    Input().Report(input::PointerButton{.down = false});
    Frame();
}

void Driver::Pref(Arguments& arguments) {
    const auto type = Read<std::string>(arguments, "int, float or string");
    const auto key = Read<std::string>(arguments, "a key");
    if (type == "int") return Prefs().SetInt(key, Read<int>(arguments, "a whole number"));
    if (type == "float") return Prefs().SetFloat(key, Read<float>(arguments, "a number"));
    if (type == "string") return Prefs().SetString(key, ReadRest(arguments));
    throw Refusal("expected int, float or string");
}

void Driver::Step(Arguments& arguments) {
    const auto seconds = Read<double>(arguments, "a number of seconds");
    if (seconds < 0 || seconds > kLongestStepSeconds) throw Refusal("expected 0 to 1000000 seconds");
    // Any time above zero runs at least one frame: 0.001 seconds would round to none, while 0.5
    // gives 30.
    const long frames = seconds > 0 ? std::max(1L, std::lround(seconds / kFrameSeconds)) : 0;
    for (long frame = 0; frame < frames; ++frame) Frame();
}

void Driver::Controls(Arguments&) {
    Json& list = answer_["controls"] = Json::array();
    for (const Control& control : ReachableControls()) {
        Json rect;
        // The rectangle is written as left, top, width and height, in whole pixels.
        for (const float value :
             {control.rect.min.x, control.rect.min.y, control.rect.Size().x, control.rect.Size().y}) {
            rect.push_back(std::lround(value));
        }
        list.push_back({{"id", control.target->id}, {"text", control.text}, {"rect", rect}});
    }
}

void Driver::Tap(Arguments& arguments) {
    RequireForeground();
    const Vec2 pixel = PixelToTap(ReadRest(arguments));
    Stroke(pixel, pixel, 0);
}

void Driver::Drag(Arguments& arguments) {
    RequireForeground();
    const Vec2 from = ReadPoint(arguments);
    Stroke(from, ReadPoint(arguments), kFramesOfADrag);
}

void Driver::Wheel(Arguments& arguments) {
    RequireForeground();
    const auto notches = Read<float>(arguments, "a number of notches");
    // The pointer goes to the middle of the screen first, so the wheel does not depend on where
    // the last tap left it.
    Input().Report(input::PointerMoved{Platform().ScreenSize() / 2.0f});
    Input().Report(input::Wheel{notches});
    Frame();
}

void Driver::Type(Arguments& arguments) {
    RequireForeground();
    // Checked beforehand, so that the caller gets an error and not text that lands nowhere.
    if (!Pointer().Selected() || !Pointer().Selected()->Get<TextField>())
        throw Refusal("no text field has the focus");
    Input().Report(input::TextTyped{ReadRest(arguments)});
    Frame();
}

void Driver::PressKey(Arguments& arguments) {
    static const std::map<std::string, Key> kKeys{
        {"space", Key::Space},   {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"home", Key::Home},     {"end", Key::End},     {"paste", Key::Paste}};
    RequireForeground();
    const auto key = kKeys.find(Read<std::string>(arguments, "the name of a key"));
    if (key == kKeys.end()) throw Refusal("there is no such key");
    Input().Report(input::KeyPressed{key->second});
    Frame();
}

void Driver::Back(Arguments&) {
    RequireForeground();
    Input().Report(input::KeyPressed{Key::Back});
    Frame();
}

// Works while the app is paused, since it is also the way to resume. It runs no frame itself.
void Driver::Pause(Arguments& arguments) {
    GetEngine().SetPaused(ReadSwitch(arguments));
}

void Driver::Network(Arguments& arguments) {
    Platform().SetReachability(ReadSwitch(arguments) ? Reachability::LocalNetwork
                                                     : Reachability::NotReachable);
}

void Driver::Shot(Arguments& arguments) {
    // The path is the whole rest of the line, so it may contain blanks.
    const std::string path = ReadRest(arguments);
    if (!GetEngine().TakeScreenshot().SavePng(path)) throw Refusal(fmt::format("cannot write \"{}\"", path));
}

std::string Print(const Json& answer) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. Line breaks
    // inside texts are escaped, which keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pellamora::drive
