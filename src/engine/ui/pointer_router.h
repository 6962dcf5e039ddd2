#pragma once

#include <vector>

#include "engine/base/subsystem.h"
#include "engine/input/pointer_target.h"

namespace engine {

class ScrollView;
struct DisplayItem;

/// Turns the pointer into the events of the frontmost target under it, and into scrolling.
class PointerRouter : public Subsystem<PointerRouter> {
public:
    /// With `within`, only that object and those below it count.
    static PointerTarget* TargetAt(Vec2 screenPixel, const GameObject* within = nullptr);
    static PointerTarget* TargetAt(const std::vector<DisplayItem>& items, Vec2 screenPixel,
                                   const GameObject* within = nullptr);
    static bool IsPointerOverUi();

    /// The object of the target that was pressed last; none after a press on nothing.
    GameObject* Selected() const { return selected_.Get(); }
    void Select(GameObject* object) { selected_ = object; }
    /// The target that is held down, with the pointer still on it.
    PointerTarget* Pressed() const { return pressed_ == hovered_ ? pressed_.Get() : nullptr; }

    void RunFrame();

private:
    void Hover(PointerTarget* target);
    void Press(PointerTarget* target);
    void Drag(Vec2 movement);
    void Release();

    Handle<PointerTarget> hovered_;
    Handle<PointerTarget> pressed_;
    Handle<GameObject> selected_;
    Handle<ScrollView> list_;
    Vec2 position_;
    Vec2 pressedAt_;
    bool scrolling_ = false;
};

inline PointerRouter& Pointer() {
    return PointerRouter::Current();
}

}  // namespace engine
