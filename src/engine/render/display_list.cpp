#include "engine/render/display_list.h"

#include <numeric>
#include <tuple>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// One visual, or a group of them that sorts as one.
struct Node {
    Sorting sorting;
    float depth = 0;
    DisplayItem item{};
    std::vector<Node> members;
};

struct Context {
    Placement at;
    float depth = 0;
    bool onCanvas = false;
};

bool DrawnBefore(const Node& a, const Node& b) {
    return std::tie(a.sorting, b.depth) < std::tie(b.sorting, a.depth);
}

/// The orders that the last frame sorted its lists into, the first list to be sorted first. Most frames sort
/// theirs alike, which a pass over each then shows.
struct Orders {
    std::vector<std::vector<std::uint32_t>> sorted;
    std::size_t next = 0;
};

/// Whether `order` puts `nodes` as a stable sort would: by DrawnBefore, and equals as they come.
bool SortsStably(const std::vector<std::uint32_t>& order, const std::vector<Node>& nodes) {
    if (order.size() != nodes.size()) return false;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Node& a = nodes[order[i - 1]];
        const Node& b = nodes[order[i]];
        if (DrawnBefore(b, a) || (!DrawnBefore(a, b) && order[i - 1] > order[i])) return false;
    }
    return true;
}

void Flatten(const std::vector<Node>& nodes, std::vector<DisplayItem>& items, Orders& orders) {
    const auto add = [&](const Node& node) {
        node.item.visual ? items.push_back(node.item) : Flatten(node.members, items, orders);
    };
    // Most often they are in order already: a scene of equals, or one that sorted alike in the last frame.
    if (std::is_sorted(nodes.begin(), nodes.end(), DrawnBefore)) {
        for (const Node& node : nodes) add(node);
        return;
    }
    const std::size_t mine = orders.next++;
    if (mine == orders.sorted.size()) orders.sorted.emplace_back();
    if (std::vector<std::uint32_t>& order = orders.sorted[mine]; !SortsStably(order, nodes)) {
        order.resize(nodes.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return DrawnBefore(nodes[a], nodes[b]); });
    }
    // By index, since the lists within may sort and add orders of their own.
    for (std::size_t i = 0; i < nodes.size(); ++i) add(nodes[orders.sorted[mine][i]]);
}

SortingGroup* GroupOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (SortingGroup* group = component->AsSortingGroup()) return group;
    }
    return nullptr;
}

class Collector {
public:
    std::vector<DisplayItem> Collect(std::size_t expected) {
        const Camera* camera = Camera::Main();
        const Affine noView = Affine::Scaling({0, 0});
        const Placement world{.toScreen = camera ? camera->WorldToScreen() : noView,
                              .clip = {{}, Platform().ScreenSize()},
                              .pixel = 1 / kPixelsPerUnit};
        topLevel_.reserve(expected);
        for (const GameObject* root : Scenes().Roots()) Visit(*root, {world}, topLevel_);

        std::vector<DisplayItem> items;
        items.reserve(expected);
        static Orders orders;
        orders.next = 0;
        Flatten(topLevel_, items, orders);
        return items;
    }

private:
    void Visit(const GameObject& object, Context context, std::vector<Node>& siblings) {
        if (!object.IsActiveInHierarchy()) return;
        SortingGroup* group = GroupOf(object);
        Canvas* canvas = group ? group->AsCanvas() : nullptr;
        if (canvas && !context.onCanvas) {
            canvas->FitToScreen();
            context.at.toScreen = Platform().CanvasToScreen();
            context.at.pixel = 1;
            context.onCanvas = true;
        }
        context.at.toScreen = context.at.toScreen * object.transform.ToParent(context.at.rect);
        context.at.rect = object.transform.RectIn(context.at.rect);
        context.at.opacity *= object.opacity;
        context.depth = context.onCanvas ? 0 : context.depth + object.transform.position.z;

        if (!group) return VisitContents(object, context, siblings);
        Node node{group->sorting, context.depth};
        if (!canvas) {
            VisitContents(object, context, node.members);
            return siblings.push_back(std::move(node));
        }
        // Its place is taken first, so that it stays behind the equal canvases within it.
        const std::size_t place = topLevel_.size();
        topLevel_.emplace_back();
        VisitContents(object, context, node.members);
        topLevel_[place] = std::move(node);
    }

    void VisitContents(const GameObject& object, Context context, std::vector<Node>& nodes) {
        for (const auto& component : object.Components()) {
            Visual* visual = component->IsActiveAndEnabled() ? component->AsVisual() : nullptr;
            if (!visual || !context.at.toScreen.IsInvertible()) continue;
            nodes.push_back(
                {context.onCanvas ? Sorting{} : visual->sorting, context.depth, {visual, context.at}});
        }
        if (object.clipsChildren) {
            context.at.clip = context.at.clip.Intersection(context.at.toScreen.Bounds(context.at.rect));
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), context, nodes);
    }

    std::vector<Node> topLevel_;
};

}  // namespace

std::vector<DisplayItem> BuildDisplayList() {
    // Sized as the last list was, which most often is what this one comes to.
    static std::size_t lastSize = 0;
    std::vector<DisplayItem> items = Collector().Collect(lastSize);
    lastSize = items.size();
    return items;
}

}  // namespace engine
