/*
 * Counts, cuts and cleans UTF-8 text by code points rather than bytes.
 */
#include "engine/base/utf8.h"

#include <algorithm>

#include <glib.h>

namespace engine::utf8 {
namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx. Of 0xC3 0xA9, masking gives 0xC0 and 0x80, so
    // only the first byte counts.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

}  // namespace

std::size_t Length(std::string_view text) {
    return std::count_if(text.begin(), text.end(), StartsCharacter);
}

std::string_view Prefix(std::string_view text, std::size_t characters) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The count drops only at first bytes, so a cut never splits a character: with two
        // characters of 0x61 0xC3 0xA9 0x62 it falls at byte 3.
        if (StartsCharacter(text[at]) && characters-- == 0) return text.substr(0, at);
    }
    return text;
}

std::string SingleLine(std::string_view text) {
    constexpr gunichar kLineSeparator = 0x2028;
    constexpr gunichar kParagraphSeparator = 0x2029;
    std::string result;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool valid = g_unichar_validate(character);
        // A malformed byte is skipped alone, and decoding resumes at the very next one.
        const std::size_t bytes = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        const bool breaksLine = character == kLineSeparator || character == kParagraphSeparator;
        if (valid && !g_unichar_iscntrl(character) && !breaksLine) result += text.substr(0, bytes);
        text.remove_prefix(bytes);
    }
    return result;
}

}  // namespace engine::utf8
