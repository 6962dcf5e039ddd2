/*
 * Reads TOML and hands out its values with checks on their type. Each node shares ownership of the
 * document, points into its tree and carries the path of its entry for messages. A missing key
 * gives a node without a pointer; it fails only when a value is read from it, and counts as empty
 * in Items and Entries. Errors are thrown as AssetError.
 */
#include "engine/storage/data_node.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/storage/assets.h"

namespace engine {
namespace {

toml::node_view<const toml::node> View(const void* node) {
    // The pointer is untyped, so it must have been stored as a toml::node. Null gives an empty
    // view, for which every type test is false.
    return toml::node_view(static_cast<const toml::node*>(node));
}

}  // namespace

struct DataNode::Document {
    std::string fileName;
    toml::table root;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const void* node, std::string entry)
    : document_(std::move(document)), node_(node), entry_(std::move(entry)) {}

DataNode DataNode::Load(std::string_view assetName) {
    return Parse(assets::Read(assetName), assetName);
}

DataNode DataNode::Parse(std::string_view toml, std::string_view fileName) {
    try {
        const auto document = std::make_shared<Document>(Document{std::string(fileName), toml::parse(toml)});
        // Cast to the base before it becomes untyped, because View casts back to toml::node and
        // not to a table.
        return {document, static_cast<const toml::node*>(&document->root), ""};
    } catch (const toml::parse_error& error) {
        throw AssetError(
            fmt::format("{}: line {}: {}", fileName, error.source().begin.line, error.description()));
    }
}

bool DataNode::IsList() const {
    return View(node_).is_array();
}

bool DataNode::IsTable() const {
    return View(node_).is_table();
}

DataNode DataNode::operator[](std::string_view key) const {
    // A missing node passes, so a chain of lookups reports the full path, such as "enemy.speed",
    // when its value is read.
    if (node_ && !IsTable()) Expected("a table");
    return {document_, View(node_)[key].node(),
            fmt::format("{}{}{}", entry_, entry_.empty() ? "" : ".", key)};
}

std::vector<DataNode> DataNode::Items() const {
    if (!node_) return {};
    if (!IsList()) Expected("a list");
    std::vector<DataNode> items;
    for (const toml::node& item : *View(node_).as_array()) {
        // Positions in messages count from one: the first item of "waves" is "waves[1]".
        items.push_back({document_, &item, fmt::format("{}[{}]", entry_, items.size() + 1)});
    }
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Entries() const {
    if (!node_) return {};
    if (!IsTable()) Expected("a table");
    std::vector<std::pair<std::string, DataNode>> entries;
    for (const auto& entry : *View(node_).as_table())
        entries.emplace_back(entry.first.str(), (*this)[entry.first]);
    // A TOML table iterates by key, so the source positions restore the order of the file.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return View(a.second.node_).node()->source().begin < View(b.second.node_).node()->source().begin;
    });
    return entries;
}

bool DataNode::Bool() const {
    if (!View(node_).is_boolean()) Expected("true or false");
    return View(node_).value_or(false);
}

int DataNode::Int() const {
    const std::optional<int> value = View(node_).value<int>();
    // The conversion would accept 2.0, so the type is tested too. The value is empty when the
    // number does not fit an int, as with 3000000000.
    if (!View(node_).is_integer() || !value) Expected("a whole number");
    return *value;
}

float DataNode::Float() const {
    const std::optional<float> value = View(node_).value<float>();
    // Whole numbers pass, so 3 reads as 3.0. TOML also has inf and nan, which are refused.
    if (!View(node_).is_number() || !value || !std::isfinite(*value)) Expected("a number");
    return *value;
}

std::string DataNode::Text() const {
    if (!View(node_).is_string()) Expected("a text");
    return View(node_).value_or(std::string());
}

Vec2 DataNode::Point() const {
    const std::vector<DataNode> items = Items();
    // A missing entry has no items and so ends here as well.
    if (items.size() != 2) Expected("[x, y]");
    return {items[0].Float(), items[1].Float()};
}

Color DataNode::Colour() const {
    const std::optional<Color> colour = Color::Parse(Text());
    if (!colour) Expected("a colour such as \"#ffcc00\"");
    return *colour;
}

void DataNode::Fail(std::string_view problem) const {
    throw AssetError(
        fmt::format("{}: {}{}{}", document_->fileName, entry_, entry_.empty() ? "" : ": ", problem));
}

// Does not return, which lets callers dereference their optional right after the check. An entry
// of the wrong kind reads "must be a number", an absent one "is missing; expected a number".
void DataNode::Expected(std::string_view kind) const {
    Fail(fmt::format("{} {}", node_ ? "must be" : "is missing; expected", kind));
}

}  // namespace engine
