/*
 * Lines up children along one axis, one to a line in a row or column and several in a grid.
 * Arrange settles inner layouts first, measures the lines, resizes its own object if asked to, and
 * then centres each child in its line. Sizes thus travel from the inside out.
 */
#include "engine/ui/layout.h"

#include <span>

namespace engine {
namespace {

struct Item {
    GameObject* object;
    Vec2 room;
};

std::vector<Item> ItemsOf(const GameObject& parent, int axis) {
    std::vector<Item> items;
    for (GameObject* child : parent.Children()) {
        const LayoutElement* element = child->Get<LayoutElement>();
        if (!child->IsActive() || (element && element->ignoreLayout)) continue;
        // Must come before the size is read, since an inner layout with fitsContent changes it.
        if (auto* inner = child->Get<Layout>()) inner->Arrange();
        items.push_back({child, child->Size()});
        if (element && element->preferredLength >= 0) items.back().room[axis] = element->preferredLength;
    }
    return items;
}

float Thickness(std::span<const Item> line, int axis) {
    float thickness = 0;
    for (const Item& item : line) thickness = std::max(thickness, item.room[axis]);
    return thickness;
}

/// Moves `child` along one axis so that its middle lies at `middle` in its parent's space.
void CentreOn(GameObject& child, const Rect& parent, int axis, float middle) {
    Transform& transform = child.transform;
    // Taking off both the anchor and the offset of the child's own middle lets children with
    // different anchors and pivots line up.
    transform.position[axis] =
        middle - transform.AnchorIn(parent)[axis] - transform.RectIn(parent).Centre()[axis];
}

void SpreadAcross(std::span<const Item> row, const Rect& parent, float spacing) {
    // Starting at minus one gap cancels the surplus one: widths 100 and 60 with spacing 10 give
    // 170.
    float width = -spacing;
    for (const Item& item : row) width += item.room.x + spacing;
    float left = parent.Centre().x - width / 2;
    for (const Item& item : row) {
        CentreOn(*item.object, parent, 0, left + item.room.x / 2);
        left += item.room.x + spacing;
    }
}

}  // namespace

void Layout::OnLateUpdate() {
    // An outer layout has arranged this one already.
    const GameObject* parent = Object().Parent();
    // A LayoutElement can make the parent skip this object, so one that has it arranges itself
    // too.
    if (!parent || !parent->Get<Layout>() || Object().Get<LayoutElement>()) Arrange();
}

void Layout::Arrange() {
    const int axis = flow == Flow::Row ? 0 : 1;
    const std::vector<Item> items = ItemsOf(Object(), axis);
    // At least one, as a step of zero would keep the loop below from ending.
    const std::size_t perLine = flow == Flow::Grid ? std::max(columns, 1) : 1;

    std::vector<std::span<const Item>> lines;
    // Each line adds a gap after itself, so one is taken off here. Two lines of 40 with padding 10
    // and spacing 5 give 20 - 5 + 45 + 45 = 105.
    float length = 2 * padding - (items.empty() ? 0 : spacing);
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        lines.emplace_back(&items[first], std::min(perLine, items.size() - first));
        length += Thickness(lines.back(), axis) + spacing;
    }
    if (fitsContent) Object().transform.size[axis] += length - Object().Size()[axis];

    const Rect rect = Object().LocalRect();
    // Gravity shares out the spare room: a length of 105 in 205 at 0.5 starts 50 further in.
    // Content that is too long has negative spare room and spills over in the same ratio.
    float along = padding + (rect.Size()[axis] - length) * gravity;
    for (const auto line : lines) {
        const float middle = along + Thickness(line, axis) / 2;
        for (const Item& item : line) {
            // Columns count down from the top, where y is largest.
            CentreOn(*item.object, rect, axis, axis == 0 ? rect.min.x + middle : rect.max.y - middle);
        }
        if (flow == Flow::Grid) SpreadAcross(line, rect, spacing);
        along += Thickness(line, axis) + spacing;
    }
}

}  // namespace engine
