#pragma once

#include "engine/input/pointer_target.h"

namespace engine {

/// A control that shows it is pressed by sinking, and that it is not interactable by fading.
class Button : public PointerTarget {
public:
    using PointerTarget::PointerTarget;

    /// The child that sinks. It must rest at its parent's anchors with a scale of 1.
    Handle<GameObject> face;
    /// Design pixels.
    float sinkDepth = 0;
    float pressedScale = 1;
    /// The opacity of the face while the button is not interactable.
    float disabledOpacity = 0.55f;

    /// Calls `method` of `owner` on every click, with `arguments`.
    template <class Owner, class Method, class... Arguments>
    Button& OnClick(Owner& owner, Method method, Arguments... arguments) {
        clicked.Subscribe(owner,
                          [&owner, method, arguments...] { std::invoke(method, owner, arguments...); });
        return *this;
    }
    Button& OnClick(std::function<void()> action) {
        clicked.Subscribe(*this, std::move(action));
        return *this;
    }

protected:
    void OnLateUpdate() override;

private:
    float sunk_ = 0;
};

}  // namespace engine
