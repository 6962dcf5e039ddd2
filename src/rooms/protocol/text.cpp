/*
 * Measures how much of a text is well-formed UTF-8, one character at a time, and cuts the view
 * there without copying.
 */
#include "rooms/protocol/text.h"

#include <bit>

namespace rooms {
namespace {

// The bytes of the first character, or 0 when it is cut short, overlong, a surrogate or out of range.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead == 0 ? 0 : 1;

    // The leading ones of the first byte give the length: 0xE2 has three. A stray continuation
    // byte has one and is refused.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) return 0;
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Indexed by length: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach, so it
    // is overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= kSmallest[length] && code <= 0x10ffff && !isSurrogate ? length : 0;
}

}  // namespace

std::string_view ValidPrefix(std::string_view text, std::size_t maxBytes) {
    // This may cut through a character; the loop then finds it too short and drops it whole.
    text = text.substr(0, maxBytes);
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length = CharacterLength(text.substr(end));
        if (length == 0) break;
        end += length;
    }
    return text.substr(0, end);
}

}  // namespace rooms
