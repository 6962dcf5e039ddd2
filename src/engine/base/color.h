#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and straight alpha, each from 0 to 1. Opaque white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and the basic HTML colour names.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color MixedWith(const Color& other, float share) const;
    std::uint32_t Rgb() const;
    /// "#rrggbb", for SVG.
    std::string Css() const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace engine
