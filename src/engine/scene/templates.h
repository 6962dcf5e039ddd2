#pragma once

#include <map>

#include "engine/base/subsystem.h"
#include "engine/scene/scene.h"

namespace engine {

/// Stored templates: builders of objects, by path.
class TemplateLibrary : public Subsystem<TemplateLibrary> {
public:
    void Register(std::string path, GameObject::Builder build);
    bool Contains(std::string_view path) const { return builders_.contains(path); }
    std::vector<std::string> PathsUnder(std::string_view folder) const;

    /// A new object below `parent`, or in the active scene, named after the end of the path plus "(Clone)".
    /// `adjust` runs before its components are created. Throws AssetError when there is no such template.
    GameObject& Instantiate(std::string_view path, GameObject* parent = nullptr,
                            const GameObject::Builder& adjust = {}) const;

    /// A copy that stays outside every scene and never becomes active, to read the template's values from.
    GameObject& Prototype(const std::string& path);

private:
    const GameObject::Builder& BuilderOf(std::string_view path) const;

    std::map<std::string, GameObject::Builder, std::less<>> builders_;
    Scene prototypes_{"", -1};
};

inline TemplateLibrary& Templates() {
    return TemplateLibrary::Current();
}

}  // namespace engine
