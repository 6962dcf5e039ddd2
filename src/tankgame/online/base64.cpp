/*
 * Converts bytes to padded base64 and back through a small bit buffer, where `count` is the number
 * of bits still waiting to be written.
 */
#include "tankgame/online/base64.h"

namespace pellamora::Brastow {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = (bits << 8 | static_cast<unsigned char>(byte)) & 0xffff;
        // "M" is 77: its top six bits give 19, "T", and two bits wait.
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
    }
    // Those two bits, filled up with zeros, give 16, "Q"; padding makes it "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        // Also refuses an "=" that stands anywhere but in the padding.
        if (value == kAlphabet.npos) return std::nullopt;
        bits = (bits << 6 | value) & 0xffff;
        // The cast keeps the low eight bits, so bits already written drop out.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace pellamora::Brastow
