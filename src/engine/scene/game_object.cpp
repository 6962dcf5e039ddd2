/*
 * Keeps the tree of objects: its order, ownership, activity and positions. Each object is owned by
 * the list that OwnSiblings returns, its parent's children or, for a root, the scene's roots, and
 * moves by leaving one list through Detach and entering another. Activity is cached per object and
 * passed down by RefreshActivity, which then syncs the components, while world positions are
 * worked out on demand by climbing to the root.
 */
#include "engine/scene/game_object.h"

#include <limits>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

Routine DestroyLater(GameObject& object, double seconds) {
    co_await WaitSeconds(seconds);
    object.Destroy();
}

}  // namespace

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    // Runs the first hooks right away on an active object; during Build they wait until the
    // builder is done.
    attached.Sync();
    return attached;
}

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& child = *children_.emplace_back(new GameObject(std::move(childName)));
    child.parent_ = this;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

GameObject& GameObject::AddChild(std::string childName, const Builder& build) {
    GameObject& child = AddChild(std::move(childName));
    child.Build(build);
    return child;
}

// While held, the object and the children added to it count as inactive, so no hook sees a
// half-built tree. The refresh at the end wakes them together.
void GameObject::Build(const Builder& build) {
    held_ = true;
    activeInHierarchy_ = false;
    try {
        build(*this);
    } catch (...) {
        // The object stays held, and so inactive, until the queued destruction.
        Destroy();
        throw;
    }
    held_ = false;
    RefreshActivity();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// Visits an object before its children and stops at the first true, so Find returns the first
// match in hierarchy order.
bool GameObject::Search(const std::function<bool(GameObject&)>& visit) const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): searching changes nothing; the visitor may.
    if (visit(const_cast<GameObject&>(*this))) return true;
    return std::any_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child->Search(visit); });
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    GameObject* match = nullptr;
    Search([&](GameObject& object) {
        if (&object != this && object.name == descendantName) match = &object;
        return match != nullptr;
    });
    return match;
}

GameObject::Siblings& GameObject::OwnSiblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Hands over the only ownership: dropping the result destroys the object. parent_ and scene_ stay
// as they were, so the caller can still reach the old list.
std::unique_ptr<GameObject> GameObject::Detach() {
    Siblings& siblings = OwnSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    for (const GameObject* above = parent; above; above = above->parent_) {
        if (above == this) Fatal("an object cannot be its own ancestor");
    }
    // Both this and the scene are read through the old parent, so they must be taken before
    // parent_ changes.
    const Vec3 world = Position();
    Scene& scene = OwnScene();

    std::unique_ptr<GameObject> self = Detach();
    parent_ = parent;
    // Only a root holds its scene; the others find it through their ancestors.
    scene_ = parent ? nullptr : &scene;
    OwnSiblings().push_back(std::move(self));

    // Comes before the refresh, so that hooks find the object in its final place.
    if (keepWorldPosition) SetPosition(world);
    RefreshActivity();
}

int GameObject::SiblingIndex() const {
    const Siblings& siblings = OwnSiblings();
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

// The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Values out
// of range go to the nearest end.
void GameObject::SetSiblingIndex(int index) {
    std::unique_ptr<GameObject> self = Detach();
    Siblings& siblings = OwnSiblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Scene& GameObject::OwnScene() const {
    return parent_ ? parent_->OwnScene() : *scene_;
}

Rect GameObject::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Rect{};
}

Rect GameObject::LocalRect() const {
    // With equal anchors an empty rectangle stands in for the parent's, which ends the climb here.
    return transform.RectIn(transform.anchorMin == transform.anchorMax ? Rect{} : ParentRect());
}

Affine GameObject::LocalToWorld() const {
    const Affine toParent = transform.ToParent(ParentRect());
    return parent_ ? parent_->LocalToWorld() * toParent : toParent;
}

Vec3 GameObject::Position() const {
    float depth = 0;
    // Depth bypasses the transforms and simply adds up: z of 1, 2 and 0.5 along the chain gives
    // 3.5.
    for (const GameObject* each = this; each; each = each->parent_) depth += each->transform.position.z;
    return {LocalToWorld().origin, depth};
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        transform.position = world;
        return;
    }
    const Vec2 local = parent_->LocalToWorld().Inverse() * Vec2(world);
    // Undoes Position: the point goes into the parent's space and loses the anchor's offset, and a
    // world z of 5 below a parent at 3 is stored as 2.
    transform.position = {local - transform.AnchorIn(ParentRect()), world.z - parent_->Position().z};
}

void GameObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshActivity();
}

void GameObject::RefreshActivity() {
    // The whole tree is marked first, so that no hook finds it half changed.
    std::vector<Component*> affected;
    MarkActivity(affected);
    SyncAll(affected);
}

void GameObject::SyncAll(const std::vector<Component*>& components) {
    // Hooks may call Destroy or Remove in this loop; both only queue, so the pointers stay good.
    // Sync reads the state afresh, so a later component follows what an earlier hook changed.
    for (Component* component : components) component->Sync();
}

void GameObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !held_ && (parent_ ? parent_->activeInHierarchy_ : scene_->awake_);
    // Children depend on this object only through this flag, so if it stays the same, nothing
    // below needs a visit.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkActivity(affected);
}

void GameObject::Destroy() {
    Scenes().doomedObjects_.emplace_back(this);
}

void GameObject::DestroyAfter(double seconds) {
    // A routine needs a component as its owner, so a plain one is added. Deactivating the object
    // ends the countdown.
    Add<Component>().StartRoutine(DestroyLater(*this, seconds));
}

void GameObject::KeepAcrossScenes() {
    // Only roots belong to a scene directly, so the whole tree moves along.
    if (parent_) return parent_->KeepAcrossScenes();
    std::unique_ptr<GameObject> self = Detach();
    scene_ = &Scenes().kept_;
    scene_->roots_.push_back(std::move(self));
    // The scene of kept objects may differ in being awake.
    RefreshActivity();
}

}  // namespace engine
