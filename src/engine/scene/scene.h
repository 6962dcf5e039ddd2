#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Owns a set of root objects.
class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    /// Its place among the registered scenes.
    int BuildIndex() const { return buildIndex_; }

    GameObject& AddObject(std::string name);
    /// No component of the object is created until `build` has returned.
    GameObject& AddObject(std::string name, const GameObject::Builder& build);
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class SceneManager;

    void SetAwake(bool awake);

    std::string name_;
    int buildIndex_;
    bool awake_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
