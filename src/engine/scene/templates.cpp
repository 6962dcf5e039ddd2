/*
 * Stores object builders by path and runs them to make copies. Instantiate makes a new object on
 * each call, below a parent or in the active scene. Prototype makes one per path and keeps it in a
 * separate scene that nothing here wakes.
 */
#include "engine/scene/templates.h"

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"

namespace engine {

void TemplateLibrary::Register(std::string path, GameObject::Builder build) {
    if (!builders_.emplace(std::move(path), std::move(build)).second)
        Fatal("two templates have the same path");
}

std::vector<std::string> TemplateLibrary::PathsUnder(std::string_view folder) const {
    // The slash limits the match to whole folder names: "ui" finds "ui/menu" but not "uikit/menu".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& entry : builders_) {
        if (entry.first.starts_with(prefix)) paths.push_back(entry.first);
    }
    return paths;
}

const GameObject::Builder& TemplateLibrary::BuilderOf(std::string_view path) const {
    const auto found = builders_.find(path);
    if (found == builders_.end()) throw AssetError("missing template " + std::string(path));
    return found->second;
}

GameObject& TemplateLibrary::Instantiate(std::string_view path, GameObject* parent,
                                         const GameObject::Builder& adjust) const {
    // Looked up first, so a missing template throws before any object is made.
    const GameObject::Builder& fill = BuilderOf(path);
    // "ui/menu" gives "menu(Clone)". Without a slash, rfind returns npos, which plus one is 0, so
    // the whole path is used.
    const std::string name = std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
    const auto build = [&](GameObject& object) {
        fill(object);
        if (adjust) adjust(object);
    };
    return parent ? parent->AddChild(name, build) : Scenes().Active().AddObject(name, build);
}

GameObject& TemplateLibrary::Prototype(const std::string& path) {
    for (GameObject* prototype : prototypes_.Roots()) {
        if (prototype->name == path) return *prototype;
    }
    GameObject& prototype = prototypes_.AddObject(path);
    BuilderOf(path)(prototype);
    // The search above goes by name, so the path is restored in case the builder changed it.
    prototype.name = path;
    return prototype;
}

}  // namespace engine
