#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// A place in a TOML asset, which may hold nothing. Reading the wrong kind of value from it throws an
/// AssetError that names the file and the entry.
class DataNode {
public:
    static DataNode Load(std::string_view assetName);
    static DataNode Parse(std::string_view toml, std::string_view fileName);

    explicit operator bool() const { return node_ != nullptr; }
    bool IsList() const;
    bool IsTable() const;

    DataNode operator[](std::string_view key) const;
    /// Both are empty where there is nothing. Entries come in the order of the file.
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Entries() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    Vec2 Point() const;
    Color Colour() const;

    bool BoolOr(bool fallback) const { return *this ? Bool() : fallback; }
    int IntOr(int fallback) const { return *this ? Int() : fallback; }
    float FloatOr(float fallback) const { return *this ? Float() : fallback; }
    std::string TextOr(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    Vec2 PointOr(Vec2 fallback) const { return *this ? Point() : fallback; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    DataNode(std::shared_ptr<const Document> document, const void* node, std::string entry);
    [[noreturn]] void Expected(std::string_view kind) const;

    std::shared_ptr<const Document> document_;
    const void* node_;  // A toml::node, untyped to keep that heavy header in one file.
    std::string entry_;
};

}  // namespace engine
