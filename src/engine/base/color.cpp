/*
 * Reads colours from text and writes them back as six hex digits. Color::Parse sends text that
 * starts with # to ParseHex and the rest to ParseName, and both give nothing rather than a guess
 * when the text does not fit. Css formats what Rgb packs.
 */
#include "engine/base/color.h"

#include <cctype>
#include <charconv>
#include <map>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace engine {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    std::string wide;
    // Short forms double each digit, and a missing alpha becomes opaque: f80 turns into ff8800 and
    // then ff8800ff. One, two, five or seven digits never reach eight.
    for (const char digit : digits) wide.append(digits.size() <= 4 ? 2 : 1, digit);
    if (wide.size() == 6) wide += "ff";

    std::uint32_t rgba = 0;
    const char* end = wide.data() + wide.size();
    // Parsing must use up the whole text, or 12345g78 would pass as 12345.
    if (wide.size() != 8 || std::from_chars(wide.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

std::optional<Color> ParseName(std::string name) {
    static const std::map<std::string, std::uint32_t> kNames{
        {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},   {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
        {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
        {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
        {"white", 0xffffff},  {"yellow", 0xffff00}};
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = kNames.find(name);
    if (found == kNames.end()) return std::nullopt;
    return Color::Hex(found->second);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    return text.starts_with('#') ? ParseHex(text.substr(1)) : ParseName(std::string(text));
}

Color Color::MixedWith(const Color& other, float share) const {
    return {Lerp(r, other.r, share), Lerp(g, other.g, share), Lerp(b, other.b, share),
            Lerp(a, other.a, share)};
}

std::uint32_t Color::Rgb() const {
    // Clamped, so that a channel beyond 1 cannot spill into its neighbour; 0.5 gives 127.5 and
    // rounds to 128.
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
    };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::string Color::Css() const {
    return fmt::format("#{:06x}", Rgb());
}

}  // namespace engine
