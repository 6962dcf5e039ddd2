#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace engine {

enum class Key { Back, Space, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// What a window or the driver reports. Positions are screen pixels from the top left.
namespace input {

struct PointerMoved {
    Vec2 position;
};
struct PointerButton {
    bool down;
};
struct Wheel {
    float notches;
};
struct Finger {
    std::int64_t id;
    Vec2 position;
    bool down;
};
struct KeyPressed {
    Key key;
};
struct TextTyped {
    std::string text;
};
using Report = std::variant<PointerMoved, PointerButton, Wheel, Finger, KeyPressed, TextTyped>;

}  // namespace input

struct Touch {
    std::int64_t id;
    Vec2 position;
    /// Since the last frame.
    Vec2 movement;
};

/// The input of this frame. The pointer is the mouse with its first button, or the first finger.
class InputState : public Subsystem<InputState> {
public:
    using Typing = std::variant<Key, std::string>;

    Vec2 PointerPosition() const { return pointer_; }
    bool PointerPressed() const { return held_ && changed_; }
    bool PointerHeld() const { return held_; }
    bool PointerReleased() const { return !held_ && changed_; }
    /// Notches turned; positive is away from the user.
    float Wheel() const { return wheel_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    bool KeyPressed(Key key) const;
    /// Everyone who asks in a frame sees the same press.
    bool BackPressed() const { return KeyPressed(Key::Back); }
    /// As BackPressed, but nobody who asks later sees it.
    bool TakeBackPress();
    /// Keys and text, in the order they came.
    const std::vector<Typing>& Typed() const { return typed_; }

    /// Until `owner` releases it or is gone, the back key goes to `handler` alone. The latest captor wins.
    void CaptureBack(const Tracked& owner, std::function<void()> handler);
    void ReleaseBack(const Tracked& owner);

    void Report(input::Report report) { queue_.push_back(std::move(report)); }
    /// Takes in the reports up to the first press or release, so that no quick tap is lost.
    void BeginFrame();

private:
    struct Captor {
        Handle<const Tracked> owner;
        std::function<void()> handler;
    };

    void Apply(const input::PointerMoved& report) { pointer_ = report.position; }
    void Apply(const input::PointerButton& report);
    void Apply(const input::Wheel& report) { wheel_ += report.notches; }
    void Apply(const input::Finger& report);
    void Apply(const input::KeyPressed& report) { typed_.emplace_back(report.key); }
    void Apply(const input::TextTyped& report) { typed_.emplace_back(report.text); }

    std::deque<input::Report> queue_;
    Vec2 pointer_;
    bool held_ = false;
    bool changed_ = false;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::vector<Typing> typed_;
    std::vector<Captor> captors_;
};

inline InputState& Input() {
    return InputState::Current();
}

}  // namespace engine
