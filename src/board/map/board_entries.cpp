/*
 * Checks single entries of a board file and reports a bad one through the entry itself, so that
 * the message belongs to the place in the file. The readers use the results without checking them
 * again.
 */
#include "board/map/board_entries.h"

#include <algorithm>

#include <fmt/format.h>

namespace pellamora {

using engine::DataNode;

void AllowOnly(const DataNode& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, entry] : table.Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) entry.Fail("is not a known entry");
    }
}

int IntBetween(const DataNode& entry, int lowest, int highest) {
    const int value = entry.Int();
    // Both bounds are allowed.
    if (value < lowest || value > highest) entry.Fail(fmt::format("must be from {} to {}", lowest, highest));
    return value;
}

float PositiveFloat(const DataNode& entry) {
    if (entry.Float() <= 0) entry.Fail("must be above 0");
    return entry.Float();
}

float PositiveFloatOr(const DataNode& entry, float fallback) {
    // The fallback is for an absent entry only; one that is present but zero or negative is still
    // refused.
    return entry ? PositiveFloat(entry) : fallback;
}

int OneOf(const DataNode& entry, std::span<const std::string_view> words) {
    const auto match = std::ranges::find(words, entry.Text());
    // Fail must not return here, or the index would lie one past the last word.
    if (match == words.end()) entry.Fail(fmt::format("must be one of {}", fmt::join(words, ", ")));
    return static_cast<int>(match - words.begin());
}

std::string ThemeOf(const DataNode& entry) {
    constexpr std::string_view kThemes[] = {"jungle",    "snow",  "egypt", "valley",
                                            "christmas", "basic", "mega"};
    // The index is turned back into the listed word.
    return std::string(kThemes[OneOf(entry, kThemes)]);
}

}  // namespace pellamora
