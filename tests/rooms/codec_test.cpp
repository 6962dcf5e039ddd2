/*
 * Pins down the byte format of the room protocol and the reading of server addresses. Messages are
 * encoded and compared with fixed bytes, decoded again, cut short and spoiled in one way at a
 * time. Decoding has to give either the whole message or nothing.
 */
#include "rooms/protocol/codec.h"

#include <climits>

#include <gtest/gtest.h>

#include "rooms/protocol/address.h"
#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

using namespace std::string_literals;

// The parentheses in List(1, value) mean a list of one element. Nested(1) is the bare number and
// Nested(3) is [[1]], so the number itself counts as a level.
Value Nested(int depth) {
    Value value = 1;
    while (--depth > 0) value = List(1, value);
    return value;
}

TEST(Codec, CarriesEveryTypeUnchangedAndNoPartOfAMessagePassesForOne) {
    // The table around it adds one level to the deepest entry, which brings that entry to the
    // limit and not beyond.
    const Value content = Table{
        {"numbers", List{0, -1, INT_MIN, INT_MAX, std::uint8_t{200}, 1.5f, true, Value()}},
        {"مرحبا", "🎲"},
        {"at", Vector3{1, -2, 3.25f}},
        {"snakes", IntArray{3, 0, 300}},
        {"deep", Nested(kMaxNesting - 1)},
    };
    const std::string bytes = Encode(notice::Event{6, 2, content});

    EXPECT_EQ(std::get<notice::Event>(DecodeNotice(bytes).value()).content, content);
    // Every shorter beginning, the empty one included, must be refused, so a message cut off
    // anywhere is never taken for a whole one.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(DecodeNotice(bytes.substr(0, length))) << length;
    }
}

// The examples of docs/wire-protocol.md, which other clients are written from.
TEST(Codec, WritesTheDocumentedBytes) {
    // The literals are split because a hex escape takes in all hex digits that follow, such as the
    // 0 of "0.1". The s suffix keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ(Encode(request::Hello{2, Role::Player, "0.1"}),
              "\x00\x04\x00\x03"
              "0.1\x00"s);
    EXPECT_EQ(Encode(request::JoinRoom{"Ann", "4711"}),
              "\x03\x03"
              "Ann\x04"
              "4711"s);
    EXPECT_EQ(Encode(request::RaiseEvent{1, Receivers::Listed, {1, 2}, Table{{"move", 6}}}),
              "\x07\x01\x03\x02\x02\x04\x09\x01\x04move\x03\x0c"s);
    // Integers are written zigzag, seven bits to a byte: -200 becomes 399, which is 3 * 128 + 15
    // and so 8f 03.
    EXPECT_EQ(Encode(notice::Event{9, 2, List{-200, "Hi"}, true}),
              "\x09\x09\x04\x08\x02\x03\x8f\x03\x05\x02Hi\x01"s);
}

TEST(Codec, RefusesMalformedRequests) {
    const std::string event = "\x07\x01\x00\x00"s;
    // The shared beginning lacks only its content, and one zero byte completes it. The cases built
    // on it can therefore fail only through what they append.
    ASSERT_TRUE(DecodeRequest(event + "\x00"s));
    const std::pair<const char*, std::string> cases[] = {
        {"unknown message", "\x15"},
        {"trailing byte", event + "\x00\x00"s},
        {"unknown receivers", "\x07\x01\x04\x00\x00"s},
        {"unknown type", event + "\x0a"},
        {"bool of 2", event + "\x01\x02"},
        {"int beyond 32 bits", event + "\x03\xff\xff\xff\xff\x1f"},
        {"not a number", event + "\x04\x00\x00\xc0\x7f"s},
        {"count beyond the message", event + "\x08\xff\xff\xff\xff\x0f"},
        {"overlong character", event + "\x05\x02\xc0\xaf"},
        {"surrogate", event + "\x05\x03\xed\xa0\x80"},
        {"NUL in text", event + "\x05\x01\x00"s},
        {"repeated key", event + "\x09\x02\x01k\x00\x01k\x00"s},
        {"too deep", Encode(request::RaiseEvent{.content = Nested(kMaxNesting + 1)})},
        {"too large", Encode(request::RaiseEvent{.content = std::string(kMaxRequestBytes, 'x')})},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodeRequest(bytes)) << name;
}

TEST(Address, GivesTheHttpSideOfAServerOrNothing) {
    // An empty second string means that the address is refused. For wss the port 443 is filled in,
    // a closing slash is added, and 65536 is one above the highest port.
    const std::pair<const char*, const char*> cases[] = {
        {"ws://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"wss://play.example.org/games", "https://play.example.org:443/games/"},
        {"ws://[::1]:9/", "http://[::1]:9/"},
        {"http://example.org", ""},
        {"ws://", ""},
        {"ws://host:65536", ""},
        {"ws://user@host", ""},
        {"ws://host/a\r\nb", ""},
    };
    for (const auto& [url, base] : cases) {
        const auto address = ParseServerAddress(url);
        EXPECT_EQ(address ? address->HttpBase() : "", base) << url;
    }
}

}  // namespace
}  // namespace rooms
