/*
 * Turns the queued reports into the input of one frame, and hands a back press to the latest
 * living captor before anyone else can see it.
 */
#include "engine/input/input.h"

#include <utility>

namespace engine {

bool InputState::KeyPressed(Key key) const {
    return !typed_.empty() && std::find(typed_.begin(), typed_.end(), Typing(key)) != typed_.end();
}

bool InputState::TakeBackPress() {
    // Removes all back presses of the frame, not just the first.
    return std::erase(typed_, Typing(Key::Back)) > 0;
}

void InputState::CaptureBack(const Tracked& owner, std::function<void()> handler) {
    // Capturing again replaces the owner's handler and makes it the latest.
    ReleaseBack(owner);
    captors_.push_back({owner, std::move(handler)});
}

void InputState::ReleaseBack(const Tracked& owner) {
    std::erase_if(captors_, [&](const Captor& captor) { return captor.owner.Get() == &owner; });
}

void InputState::BeginFrame() {
    changed_ = false;
    wheel_ = 0;
    typed_.clear();
    for (Touch& touch : touches_) touch.movement = {};

    // A press and a release queued together take two frames: the first ends with the pointer held,
    // the second takes in the release.
    for (; !queue_.empty() && !changed_; queue_.pop_front()) {
        std::visit([this](const auto& report) { Apply(report); }, queue_.front());
    }

    std::erase_if(captors_, [](const Captor& captor) { return !captor.owner; });
    if (!captors_.empty() && TakeBackPress()) {
        const auto handler = captors_.back().handler;  // It may release itself.
        handler();
    }
}

void InputState::Apply(const input::PointerButton& report) {
    // A report that repeats the current state is no change, and does not end the frame's intake.
    changed_ = std::exchange(held_, report.down) != report.down;
}

void InputState::Apply(const input::Finger& report) {
    const auto touch = std::find_if(touches_.begin(), touches_.end(),
                                    [&](const Touch& each) { return each.id == report.id; });
    if (touch == touches_.end()) {
        if (report.down) touches_.push_back({report.id, report.position, {}});
    } else if (report.down) {
        // Movements within a frame add up: from x 10 by way of 14 to 20 gives 4 + 6 = 10.
        touch->movement += report.position - std::exchange(touch->position, report.position);
    } else {
        touches_.erase(touch);
    }
}

}  // namespace engine
