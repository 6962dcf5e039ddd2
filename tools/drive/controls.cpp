/*
 * Finds the controls that a tap could hit, by asking the pointer router what lies at sample points
 * of the current display list. ReachableControls walks that list and tries a scroll for anything
 * out of reach, then puts the list back. Reveal scrolls for good and returns the pixel to tap.
 */
#include "drive/controls.h"

#include "engine/render/display_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace pellamora::drive {
namespace {

Rect ScreenRect(const PointerTarget& target, const Placement& at) {
    return at.toScreen.Bounds(target.Area(at));
}

/// The middle if that is free, as a finger would aim; otherwise any part that is not covered.
std::optional<Vec2> ReachablePixel(const PointerTarget& target, const std::vector<DisplayItem>& items) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const DisplayItem& each) { return each.visual == &target; });
    if (item == items.end()) return std::nullopt;
    const Rect visible = ScreenRect(target, item->at).Intersection(item->at.clip);
    if (visible.IsEmpty()) return std::nullopt;

    // Nine points of the visible part are tried. One that is 100 pixels wide from x = 200 is
    // probed at 250, 215 and 285. A control free only between these points counts as covered.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            if (PointerRouter::TargetAt(items, visible.At({x, y})) == &target) return visible.At({x, y});
        }
    }
    return std::nullopt;
}

// The scroll is a trial: the old offset is restored whether or not it helped, so listing the
// controls moves nothing.
bool IsReachable(const PointerTarget& target, const std::vector<DisplayItem>& items) {
    if (ReachablePixel(target, items)) return true;
    auto* list = target.Object().GetInParent<ScrollView>();
    if (!list) return false;
    const float offset = list->Offset();
    const bool reachable = Reveal(target).has_value();
    list->ScrollTo(offset);
    return reachable;
}

std::string TextOf(const PointerTarget& target) {
    if (const auto* field = dynamic_cast<const TextField*>(&target)) return field->Value();
    std::string text;
    for (const Text* label : target.Object().GetAllInChildren<Text>()) {
        if (label->IsActiveAndEnabled() && !label->text.empty())
            text += (text.empty() ? "" : " ") + label->text;
    }
    return text;
}

}  // namespace

std::vector<Control> ReachableControls() {
    const std::vector<DisplayItem> items = BuildDisplayList();
    std::vector<Control> controls;
    // Later items are drawn over earlier ones, so walking backwards puts the frontmost first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto* target = dynamic_cast<PointerTarget*>(item->visual);
        if (!target || target->id.empty() || !target->interactable || !IsReachable(*target, items)) continue;
        controls.push_back({target, TextOf(*target), ScreenRect(*target, item->at)});
    }
    return controls;
}

// The display list is built after the scroll, since an older one would hold the old positions.
std::optional<Vec2> Reveal(const PointerTarget& target) {
    if (auto* list = target.Object().GetInParent<ScrollView>()) list->ScrollToShow(target.Object());
    return ReachablePixel(target, BuildDisplayList());
}

}  // namespace pellamora::drive
