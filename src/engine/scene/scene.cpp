/*
 * Adds root objects to a scene and switches the scene's activity as a whole. A root takes over the
 * scene's awake state when it is added. SetAwake first marks every root and only then syncs the
 * components gathered.
 */
#include "engine/scene/scene.h"

namespace engine {

GameObject& Scene::AddObject(std::string name) {
    // The constructor is private to GameObject and its friends, which rules out make_unique.
    GameObject& object = *roots_.emplace_back(new GameObject(std::move(name)));
    object.scene_ = this;
    object.activeInHierarchy_ = awake_;
    return object;
}

GameObject& Scene::AddObject(std::string name, const GameObject::Builder& build) {
    GameObject& object = AddObject(std::move(name));
    object.Build(build);
    return object;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

void Scene::SetAwake(bool awake) {
    awake_ = awake;
    std::vector<Component*> affected;
    for (const auto& root : roots_) root->MarkActivity(affected);
    GameObject::SyncAll(affected);
}

}  // namespace engine
