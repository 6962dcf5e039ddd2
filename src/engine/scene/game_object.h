#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A node of a scene: a place, children and components. A reference to one holds until the end of the
/// frame; keep a Handle for longer.
class GameObject final : public Tracked {
public:
    using Builder = std::function<void(GameObject&)>;

    std::string name;
    std::string tag;
    Transform transform;
    /// Fades the object with all that is below it.
    float opacity = 1;
    /// Below a canvas: children show and take taps only within this object's rectangle.
    bool clipsChildren = false;

    // Components. Lookups include those of inactive objects.

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* Get() const;
    /// On this object or the first below it, depth first.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// On this object or its nearest ancestor.
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Hierarchy. Below a canvas, later children are drawn on top.

    GameObject& AddChild(std::string childName);
    /// No component of the child is created until `build` has returned.
    GameObject& AddChild(std::string childName, const Builder& build);
    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(index); }
    std::vector<GameObject*> Children() const;
    /// The first object of that name anywhere below this one.
    GameObject* Find(std::string_view descendantName) const;
    /// Null makes it a root of its scene. A child belongs to its parent's scene.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Scene& OwnScene() const;

    // Place. The world of an object below a canvas is the canvas: design pixels from the screen's centre.

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Affine LocalToWorld() const;
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }

    // Life.

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, children included.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Moves this object's root out of its scene, to live until it is destroyed or the app ends.
    void KeepAcrossScenes();

private:
    friend class Scene;
    friend class SceneManager;
    using Siblings = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void Build(const Builder& build);
    Siblings& OwnSiblings() const;
    std::unique_ptr<GameObject> Detach();
    Rect ParentRect() const;
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    static void SyncAll(const std::vector<Component*>& components);
    /// Visits this object and those below it until `visit` returns true.
    bool Search(const std::function<bool(GameObject&)>& visit) const;

    Scene* scene_ = nullptr;  // Of a root only.
    GameObject* parent_ = nullptr;
    Siblings children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool held_ = false;  // Inactive whatever it asks for: half built, or about to go.
    bool activeInHierarchy_ = false;
};

template <class T>
T* GameObject::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetInChildren() const {
    T* match = nullptr;
    Search([&](GameObject& object) { return (match = object.Get<T>()) != nullptr; });
    return match;
}

template <class T>
std::vector<T*> GameObject::GetAllInChildren() const {
    std::vector<T*> matches;
    Search([&](GameObject& object) {
        for (const auto& component : object.components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return false;
    });
    return matches;
}

template <class T>
T* GameObject::GetInParent() const {
    if (T* match = Get<T>()) return match;
    return parent_ ? parent_->GetInParent<T>() : nullptr;
}

}  // namespace engine
