// The entries of a board file, and the checked values that its readers take from them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/storage/data_node.h"

namespace pellamora {

/// A board's own file laid over the file of the board that it is a variant of.
struct BoardEntries {
    engine::DataNode own;
    std::optional<engine::DataNode> base;

    engine::DataNode operator[](std::string_view key) const {
        return base && !own[key] ? (*base)[key] : own[key];
    }
};

/// Refuses any other key, which is most likely a misspelt one.
void AllowOnly(const engine::DataNode& table, std::initializer_list<std::string_view> keys);

int IntBetween(const engine::DataNode& entry, int lowest, int highest);
float PositiveFloat(const engine::DataNode& entry);
float PositiveFloatOr(const engine::DataNode& entry, float fallback);
/// The place among `words` of the entry's text.
int OneOf(const engine::DataNode& entry, std::span<const std::string_view> words);
/// The name of one of the themes.
std::string ThemeOf(const engine::DataNode& entry);

}  // namespace pellamora
