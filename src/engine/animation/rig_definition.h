#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/math.h"

namespace engine {

class DataNode;

/// A drawing cut into parts, with the clips that move them: a file of assets/animations, which
/// docs/art.md describes. Coordinates are the drawing's pixels, y down.
struct RigDefinition {
    static constexpr int kNone = -1;
    /// The part of a track that moves the scene object itself.
    static constexpr int kSelf = -2;

    enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Visible };

    struct Part {
        std::string name;
        /// "#id" is that element of the rig's art, or of the clip's.
        std::string picture;
        int parent = kNone;
        std::optional<Vec2> pivot;
        bool hidden = false;
    };
    struct Key {
        float time;
        float value;
        Ease ease;
    };
    struct Track {
        std::vector<Key> keys;
        float ValueAt(float time) const;
    };
    struct Clip {
        std::string name;
        float length = 0;
        bool loops = false;
        std::string next;
        std::string palette;
        std::string art;
        std::map<std::pair<int, Channel>, Track> tracks;
        std::vector<std::pair<float, std::string>> events;
    };

    /// Read once for each name. Throws AssetError.
    static std::shared_ptr<const RigDefinition> Load(const std::string& name);
    static RigDefinition Parse(const DataNode& file);

    int PartNamed(std::string_view name) const;
    const Clip* ClipNamed(std::string_view name) const;

    std::string art;
    std::optional<Vec2> origin;
    std::string initial;
    std::vector<Part> parts;
    std::vector<Clip> clips;
};

}  // namespace engine
