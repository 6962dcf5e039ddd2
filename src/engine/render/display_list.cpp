#include "engine/render/display_list.h"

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

void Flatten(const std::vector<Node>& nodes, std::vector<DisplayItem>& items) {
    const auto add = [&items](const Node& node) {
        node.item.visual ? items.push_back(node.item) : Flatten(node.members, items);
    };
    // Most often they are in order already: a scene of equals, or one that sorted alike in the last frame.
    if (std::is_sorted(nodes.begin(), nodes.end(), DrawnBefore)) {
        for (const Node& node : nodes) add(node);
        return;
    }
    std::vector<const Node*> order;
    order.reserve(nodes.size());
    for (const Node& node : nodes) order.push_back(&node);
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* a, const Node* b) { return DrawnBefore(*a, *b); });
    for (const Node* node : order) add(*node);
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
        Flatten(topLevel_, items);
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
