/*
 * Keeps the registered and the loaded scenes and drives their components through each frame.
 * Loads, unloads and dooming are only noted down during the frame; ApplyChanges carries them out.
 * A new scene is built asleep, then woken, and announced last. created_ and unstarted_ hold plain
 * pointers to components that their objects own, so they must be purged before those components
 * are freed. The hooks of a frame reach only components that StartNewComponents has started.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace engine {

// An unnamed scene with index -1 stands in until the first load, so active_ has a target from the
// start. loaded_ is declared before active_ and so exists when this initializer appends to it.
SceneManager::SceneManager() : active_(loaded_.emplace_back(std::make_unique<Scene>("", -1)).get()) {
    active_->SetAwake(true);
    kept_.SetAwake(true);
}

void SceneManager::Register(std::string name, Builder build) {
    // BuildIndexOf returns the first match, so a second scene of the same name could not be
    // reached.
    if (IsRegistered(name)) Fatal("two scenes have the same name");
    registered_.emplace_back(std::move(name), std::move(build));
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        if (registered_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

SceneManager::Operation SceneManager::Load(std::string name, LoadMode mode) {
    // An unknown name is refused here with an operation that is already done, so the loading
    // methods can index registered_ without testing for -1.
    if (!IsRegistered(name)) {
        LogError("There is no scene named \"{}\"", name);
        return std::make_shared<SceneOperation>(SceneOperation{true, "no such scene"});
    }
    requests_.push_back(
        {mode == LoadMode::Single ? Action::LoadSingle : Action::LoadAdditive, std::move(name)});
    return requests_.back().operation;
}

SceneManager::Operation SceneManager::Unload(std::string name) {
    requests_.push_back({Action::Unload, std::move(name)});
    return requests_.back().operation;
}

bool SceneManager::IsLeaving() const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [](const Request& request) { return request.action == Action::LoadSingle; });
}

void SceneManager::SetActive(Scene& scene) {
    // The exchange returns the previous scene, so choosing the active scene again raises no event.
    if (std::exchange(active_, &scene) != &scene) activeSceneChanged.Raise(scene);
}

Scene* SceneManager::Loaded(std::string_view name) const {
    // When a scene has been added twice, the copy loaded first is found.
    for (const auto& scene : loaded_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

// Lookups

std::vector<GameObject*> SceneManager::Roots() const {
    std::vector<GameObject*> roots;
    const auto add = [&](const Scene& scene) {
        for (const auto& root : scene.roots_) roots.push_back(root.get());
    };
    for (const auto& scene : loaded_) add(*scene);
    add(kept_);
    return roots;
}

std::vector<GameObject*> SceneManager::ActiveObjects(
    const std::function<bool(const GameObject&)>& matches) const {
    std::vector<GameObject*> found;
    for (const GameObject* root : Roots()) {
        root->Search([&](GameObject& object) {
            if (object.IsActiveInHierarchy() && matches(object)) found.push_back(&object);
            return false;
        });
    }
    return found;
}

GameObject* SceneManager::Find(std::string_view name) const {
    const auto found = ActiveObjects([name](const GameObject& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    return ActiveObjects([tag](const GameObject& object) { return object.tag == tag; });
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

int SceneManager::ObjectCount() const {
    int count = 0;
    // The condition is never true, so the search visits the whole tree while the same expression
    // counts.
    for (const GameObject* root : Roots()) root->Search([&](GameObject&) { return ++count < 0; });
    return count;
}

// The frame

void SceneManager::Enrol(Component& component) {
    // A component stays in created_ until it is destroyed, but in unstarted_ only until its
    // OnStart has been called.
    created_.push_back(&component);
    unstarted_.push_back(&component);
}

void SceneManager::StartNewComponents() {
    // By index, since a hook may create more components.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& component = *unstarted_[i];
        // running_ is tested first so that a component that is not running keeps started_ false
        // and stays queued. Of A, B and C with B not running, A and C start now and B starts in a
        // later pass, once it runs.
        if (component.running_ && !std::exchange(component.started_, true)) component.OnStart();
    }
    // Erased after the loop, since erasing inside it would shift the indices.
    std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
}

void SceneManager::ForEachStarted(void (Component::*hook)()) {
    // By index, since a hook may create components; those wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = created_.size(); i < count; ++i) {
        // The count was taken before the loop, so created_ may grow during a hook but must not
        // shrink.
        Component& component = *created_[i];
        if (component.running_ && component.started_) (component.*hook)();
    }
}

void SceneManager::Update() {
    ForEachStarted(&Component::OnUpdate);
}

void SceneManager::LateUpdate() {
    ForEachStarted(&Component::OnLateUpdate);
}

void SceneManager::NotifyPause(bool paused) {
    // Walks a copy, since a hook that creates components would invalidate the iterators of
    // created_. Components that have not started yet are told as well.
    for (Component* component : std::vector(created_)) {
        if (component->Object().IsActiveInHierarchy()) component->OnPause(paused);
    }
}

// Loading

void SceneManager::ApplyChanges() {
    DestroyDoomed();
    // The queue is taken out first, so a request made by a builder or hook during this pass waits
    // for the next one.
    const std::vector<Request> requests = std::exchange(requests_, {});
    const Request* overriding = nullptr;
    for (const Request& request : requests) {
        // The last single load wins. Given single A, additive B and single C, only C is performed;
        // A and B end with an error that names C.
        if (request.action == Action::LoadSingle) overriding = &request;
    }
    for (const Request& request : requests) {
        if (!overriding || overriding == &request) {
            Perform(request);
        } else {
            request.operation->error = "overridden by the load of " + overriding->name;
        }
        // Set on failure too, so a caller has to look at the error as well.
        request.operation->isDone = true;
    }
    // Builders, hooks and listeners may have doomed more objects during the loads.
    DestroyDoomed();
}

void SceneManager::Perform(const Request& request) {
    switch (request.action) {
        // An AssetError is not caught here but passes to the caller, for the old scenes are gone
        // by the time the builder runs.
        case Action::LoadSingle: return LoadSingle(request.name);
        case Action::LoadAdditive: try { LoadAdditive(request.name);
            } catch (const AssetError& error) {
                LogError("Cannot load {}: {}", request.name, error.what());
                request.operation->error = error.what();
                // LoadAdditive appends the scene before it calls the builder, so the half-built
                // one is the last.
                Close(*loaded_.back());
            }
            return;
        case Action::Unload:
            // The last scene is never unloaded, since Close needs another one to make active.
            if (Scene* scene = Loaded(request.name); scene && loaded_.size() > 1) Close(*scene);
            return;
    }
}

void SceneManager::LoadSingle(const std::string& name) {
    // The old scenes refer to each other, so they go together.
    for (const auto& old : loaded_) {
        for (GameObject* root : old->Roots()) root->Destroy();
    }
    // The doomed lists are shared by all scenes, so the first call that finds a root destroys the
    // roots of all of them in one batch. The other calls deal with what hooks have added since.
    for (const auto& old : loaded_) Empty(*old);

    const int index = BuildIndexOf(name);
    // Holds the old scenes until the end of the method, since the listeners of sceneUnloaded
    // receive a reference to their names.
    const auto oldScenes = std::exchange(loaded_, {});
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(name, index));
    // Set directly rather than through SetActive, so that activeSceneChanged can wait until the
    // new scene is built and awake.
    active_ = &scene;
    for (const auto& old : oldScenes) sceneUnloaded.Raise(old->Name());

    registered_[index].second(scene);
    scene.SetAwake(true);
    activeSceneChanged.Raise(scene);
    sceneLoaded.Raise(scene, LoadMode::Single);
}

void SceneManager::LoadAdditive(const std::string& name) {
    const int index = BuildIndexOf(name);
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(name, index));
    // The scene is still asleep, so what the builder adds starts inactive.
    registered_[index].second(scene);
    scene.SetAwake(true);
    sceneLoaded.Raise(scene, LoadMode::Additive);
}

void SceneManager::Close(Scene& scene) {
    // A copy, because the scene and its own name are gone when the event is raised.
    const std::string name = scene.Name();
    Empty(scene);
    // Read after Empty, whose hooks may change the active scene, and before the scene is freed.
    const bool wasActive = active_ == &scene;
    std::erase_if(loaded_, [&](const auto& each) { return each.get() == &scene; });
    if (wasActive) SetActive(*loaded_.front());
    sceneUnloaded.Raise(name);
}

// Destruction

void SceneManager::Empty(Scene& scene) {
    // A hook of a dying object may add another.
    while (!scene.roots_.empty()) {
        // Each round dooms the roots present at its start. The loop ends only when a round leaves
        // none behind.
        for (GameObject* root : scene.Roots()) root->Destroy();
        DestroyDoomed();
    }
}

void SceneManager::DestroyEverything() {
    for (const auto& scene : loaded_) {
        for (GameObject* root : scene->Roots()) root->Destroy();
    }
    for (const auto& scene : loaded_) Empty(*scene);
    Empty(kept_);
    // Hooks of the kept objects may have put new objects into the active scene, so it is emptied
    // once more at the end.
    Empty(*active_);
}

void SceneManager::DestroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Both lists are swapped out before use, so hooks can doom more without disturbing the
        // iteration; the outer loop picks those up.
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyObjects(std::exchange(doomedObjects_, {}));
    }
}

void SceneManager::DestroyComponent(Component& component) {
    component.NotifyDestroyed();
    // Has to come before the erase below, which frees the component.
    ForgetDestroyed();
    std::erase_if(component.Object().components_, [&](const auto& each) { return each.get() == &component; });
}

void SceneManager::DestroyObjects(const std::vector<Handle<GameObject>>& objects) {
    // In three passes, so that every hook still finds the others that go with it.
    for (const auto& object : objects) {
        if (!object) continue;
        // Overrides the object's own active flag, so the tree goes inactive while it is still in
        // its place.
        object->held_ = true;
        object->RefreshActivity();
    }
    for (const auto& object : objects) {
        if (!object) continue;
        // The components are collected before the first hook runs, those of inactive children
        // included.
        for (Component* component : object->GetAllInChildren<Component>()) component->NotifyDestroyed();
    }
    std::vector<std::unique_ptr<GameObject>> remains;
    for (const auto& object : objects) {
        if (!object) continue;
        // Ownership moves to `remains`, so the memory outlives this loop. If a parent and its
        // child are both doomed and the parent comes first, the child expires with it and is
        // skipped on its own turn.
        remains.push_back(object->Detach());
        remains.back()->Search([](GameObject& each) {
            for (const auto& component : each.components_) {
                component->destroyed_ = true;
                component->Expire();
            }
            each.Expire();
            return false;
        });
    }
    // `remains` still owns the components here and frees them on return; the flag is read through
    // the listed pointers, so the purge cannot come later.
    ForgetDestroyed();
}

void SceneManager::ForgetDestroyed() {
    const auto isDestroyed = [](const Component* component) { return component->destroyed_; };
    std::erase_if(created_, isDestroyed);
    std::erase_if(unstarted_, isDestroyed);
}

}  // namespace engine
