#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"
#include "engine/scene/scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// The progress of a load or unload.
struct SceneOperation {
    bool isDone = false;
    /// Why the scene did not load; empty when it did.
    std::string error;
};

/// The registered and the loaded scenes, and the life of all their objects.
class SceneManager : public Subsystem<SceneManager> {
public:
    using Builder = std::function<void(Scene&)>;
    using Operation = std::shared_ptr<const SceneOperation>;

    SceneManager();

    /// No component of a scene is created until its builder has returned.
    void Register(std::string name, Builder build);
    bool IsRegistered(std::string_view name) const { return BuildIndexOf(name) >= 0; }
    int BuildIndexOf(std::string_view name) const;

    /// Every load is asynchronous: it happens at the end of the frame. A single load replaces all scenes, and
    /// overrides the other loads of its frame. An AssetError fails an additive load and leaves nothing
    /// behind.
    Operation Load(std::string name, LoadMode mode = LoadMode::Single);
    Operation Unload(std::string name);
    /// A single load is waiting for the end of this frame.
    bool IsLeaving() const;

    /// Where new objects go.
    Scene& Active() const { return *active_; }
    void SetActive(Scene& scene);
    Scene* Loaded(std::string_view name) const;

    // Lookups, over the active objects of all scenes.

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::vector<T*> FindComponents() const;
    /// Those of the loaded scenes in order of loading, then those kept across scenes.
    std::vector<GameObject*> Roots() const;
    int ObjectCount() const;

    /// After the new scene's components are created and before their first frame.
    Event<Scene&, LoadMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    Event<Scene&> activeSceneChanged;

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    enum class Action { LoadSingle, LoadAdditive, Unload };
    struct Request {
        Action action;
        std::string name;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    // The steps of a frame.
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void ApplyChanges();
    void NotifyPause(bool paused);
    void DestroyEverything();

    void Enrol(Component& component);
    void ForEachStarted(void (Component::*hook)());
    std::vector<GameObject*> ActiveObjects(const std::function<bool(const GameObject&)>& matches) const;
    void Perform(const Request& request);
    void LoadSingle(const std::string& name);
    void LoadAdditive(const std::string& name);
    void Close(Scene& scene);
    void Empty(Scene& scene);
    void DestroyDoomed();
    void DestroyObjects(const std::vector<Handle<GameObject>>& objects);
    void DestroyComponent(Component& component);
    void ForgetDestroyed();

    std::vector<std::pair<std::string, Builder>> registered_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene kept_{"", -1};
    Scene* active_;
    std::vector<Request> requests_;

    std::vector<Component*> created_;  // In order of creation, which is the order of every frame.
    std::vector<Component*> unstarted_;
    std::vector<Handle<GameObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
};

inline SceneManager& Scenes() {
    return SceneManager::Current();
}

template <class T>
std::vector<T*> SceneManager::FindComponents() const {
    std::vector<T*> matches;
    for (Component* component : created_) {
        auto* match = dynamic_cast<T*>(component);
        if (match && component->Object().IsActiveInHierarchy()) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* SceneManager::FindComponent() const {
    const std::vector<T*> matches = FindComponents<T>();
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
