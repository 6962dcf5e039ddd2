#pragma once

#include "engine/base/event.h"
#include "engine/render/visual.h"

namespace engine {

/// Takes the taps on its object's rectangle, and so keeps them from whatever lies behind.
/// Pictures and texts never do; a bare PointerTarget is the way to make one solid.
class PointerTarget : public Visual {
public:
    explicit PointerTarget(std::string controlId = {}) : id(std::move(controlId)) {}

    /// What the driver calls this control. One without an id is not listed.
    std::string id;
    /// When false it raises no events, but still stands in the way.
    bool interactable = true;

    Event<> pointerEntered;
    Event<> pointerExited;
    Event<> pointerDown;
    Event<> pointerUp;
    /// Pressed and released on it.
    Event<> clicked;

    /// In the object's own space.
    virtual Rect Area(const Placement& at) const { return at.rect; }
    virtual bool IsUi() const { return true; }
};

/// A box in the world that takes taps, centred on its object. Disable it to let them through.
class Collider final : public PointerTarget {
public:
    explicit Collider(Vec2 boxSize, std::string controlId = {})
        : PointerTarget(std::move(controlId)), size(boxSize) {}

    Vec2 size;
    Vec2 offset;

    Rect Area(const Placement&) const override { return Rect::Around(offset, size); }
    bool IsUi() const override { return false; }
};

}  // namespace engine
