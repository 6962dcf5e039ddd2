/*
 * Turns requests and notices into bytes and back, walking the fields of each message in
 * declaration order, so Writer and Reader must mirror each other overload by overload. Ints are
 * zigzag varints, floats are four bytes with the lowest first, strings, lists and tables start
 * with a count, and variants start with a one-byte index. Decoding refuses oversized input first,
 * then lets a Reader run through and asks once, at the end, whether anything failed or was left
 * over.
 */
#include "rooms/protocol/codec.h"

#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>

#include "rooms/protocol/limits.h"
#include "rooms/protocol/text.h"

namespace rooms {
namespace {

// SeatToken is a std::array and so matches this too; its own non-template overloads win over the
// Record ones.
template <class T>
concept Record = std::is_class_v<T> && std::is_aggregate_v<T>;

// Hands the fields of a plain struct to `visit`, so that its declaration is the only list of them.
template <class T>
void WithFields(T& record, auto visit) {
    using Plain = std::remove_const_t<T>;
    // std::monostate takes this branch, so a null Value is its tag byte alone.
    if constexpr (std::is_empty_v<Plain>) {
        // An aggregate accepts fewer initializers than it has fields, so the tests must run from
        // the longest down, while the bindings need the exact number. A struct of five fields
        // passes the test for four and then fails to compile at its bindings: a new size needs its
        // own branch, placed in order.
        visit();
    } else if constexpr (requires { Plain{{}, {}, {}, {}, {}, {}, {}, {}}; }) {
        auto& [a, b, c, d, e, f, g, h] = record;
        visit(a, b, c, d, e, f, g, h);
    } else if constexpr (requires { Plain{{}, {}, {}, {}}; }) {
        auto& [a, b, c, d] = record;
        visit(a, b, c, d);
    } else if constexpr (requires { Plain{{}, {}, {}}; }) {
        auto& [a, b, c] = record;
        visit(a, b, c);
    } else if constexpr (requires { Plain{{}, {}}; }) {
        auto& [a, b] = record;
        visit(a, b);
    } else {
        auto& [a] = record;
        visit(a);
    }
}

class Writer {
public:
    std::string bytes;

    void Write(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Write(bool value) { Write(static_cast<std::uint8_t>(value)); }
    void Write(int value) {
        // Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. Unmapped, -1
        // would take five bytes.
        WriteVarint(static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31));
    }
    void Write(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Write(static_cast<std::uint8_t>(bits >> shift));
    }
    void Write(const std::string& text) {
        WriteVarint(text.size());
        bytes += text;
    }
    void Write(const SeatToken& token) { bytes.append(token.begin(), token.end()); }
    void Write(const Table& table) {
        WriteVarint(table.size());
        for (const auto& [key, value] : table) {
            Write(key);
            Write(value);
        }
    }
    void Write(const Value& value) { Write(value.Raw()); }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value) {
        Write(static_cast<std::uint8_t>(value));
    }
    template <class T>
    void Write(const std::vector<T>& items) {
        WriteVarint(items.size());
        for (const T& item : items) Write(item);
    }
    template <class T>
    void Write(const std::optional<T>& item) {
        Write(item.has_value());
        if (item) Write(*item);
    }
    template <class... T>
    void Write(const std::variant<T...>& choice) {
        Write(static_cast<std::uint8_t>(choice.index()));
        std::visit([this](const auto& chosen) { this->Write(chosen); }, choice);
    }
    template <Record T>
    void Write(const T& record) {
        // A comma fold runs from left to right, which makes declaration order the order on the
        // wire.
        WithFields(record, [&](const auto&... fields) { (this->Write(fields), ...); });
    }

private:
    void WriteVarint(std::size_t value) {
        // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
        // 0xAC 0x02. The cast drops the bits above the byte.
        for (; value >= 0x80; value >>= 7) Write(static_cast<std::uint8_t>(value | 0x80));
        Write(static_cast<std::uint8_t>(value));
    }
};

// The first fault empties the input, so every later read yields zero and every loop ends.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // Both tests are needed: a fault empties the input, which alone would look like a message read
    // to its end.
    bool ReadAllWell() const { return !failed_ && rest_.empty(); }

    void Read(std::uint8_t& value) { value = ReadByte(); }
    void Read(bool& value) { value = ReadByte(1) != 0; }
    void Read(int& value) {
        const std::uint32_t bits = ReadVarint();
        // Undoes the zigzag: 3 gives 1 ^ 0xffffffff, which is -2.
        value = static_cast<int>(bits >> 1 ^ (0u - (bits & 1)));
    }
    void Read(float& value) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{ReadByte()} << shift;
        value = std::bit_cast<float>(bits);
        // NaN and the infinities are refused, also within a Vector3.
        Require(std::isfinite(value));
    }
    void Read(std::string& text) {
        const std::size_t length = ReadCount();
        text = rest_.substr(0, length);
        rest_.remove_prefix(length);
        Require(ValidPrefix(text).size() == length);
    }
    void Read(SeatToken& token) {
        for (std::uint8_t& byte : token) Read(byte);
    }
    void Read(Table& table) {
        for (std::size_t left = ReadCount(); left > 0 && !failed_; --left) {
            std::string key;
            Read(key);
            const auto [entry, isNew] = table.try_emplace(std::move(key));
            // A repeated key is a fault; neither the first nor the last value wins.
            if (Require(isNew)) Read(entry->second);
        }
    }
    void Read(Value& value) {
        // Bounds the recursion through nested lists and tables. The outermost value counts as
        // depth 1, so with a limit of 8 a number may sit inside seven lists, and a list at depth 8
        // can only be empty.
        if (Require(++depth_ <= kMaxNesting)) Read(value.Raw());
        --depth_;
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) {
        // Needs `Last` to equal the highest enumerator and the values to have no gaps, since this
        // is the only range check.
        value = static_cast<T>(ReadByte(static_cast<std::size_t>(T::Last)));
    }
    template <class T>
    void Read(std::vector<T>& items) {
        for (std::size_t left = ReadCount(); left > 0 && !failed_; --left) Read(items.emplace_back());
    }
    template <class T>
    void Read(std::optional<T>& item) {
        if (ReadByte(1) != 0) Read(item.emplace());
    }
    template <class... T>
    void Read(std::variant<T...>& choice) {
        ReadChoice(choice, ReadByte(sizeof...(T) - 1), std::index_sequence_for<T...>{});
    }
    template <Record T>
    void Read(T& record) {
        WithFields(record, [&](auto&... fields) { (this->Read(fields), ...); });
    }

private:
    // Turns the index read at run time into a compile-time one: the fold compares it with every
    // position, and only the match constructs and reads its alternative.
    template <class Variant, std::size_t... Index>
    void ReadChoice(Variant& choice, std::size_t chosen, std::index_sequence<Index...>) {
        ((Index == chosen ? Read(choice.template emplace<Index>()) : void()), ...);
    }

    bool Require(bool condition) {
        if (!condition) {
            failed_ = true;
            rest_ = {};
        }
        return condition;
    }

    std::uint8_t ReadByte(std::size_t largest = 0xff) {
        if (!Require(!rest_.empty())) return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return Require(byte <= largest) ? byte : 0;
    }

    std::uint32_t ReadVarint() {
        std::uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            // The fifth byte has room for just the top four of 32 bits. Its cap of 0x0f also rules
            // out a continuation bit, so the loop ends there at the latest; after a fault ReadByte
            // gives 0, which ends it as well.
            const std::uint8_t byte = ReadByte(shift == 28 ? 0x0f : 0xff);
            value |= (byte & 0x7fu) << shift;
            if (byte < 0x80) return value;
        }
    }

    // Every item takes at least a byte, so a count beyond the input is a lie.
    std::size_t ReadCount() {
        const std::size_t count = ReadVarint();
        return Require(count <= rest_.size()) ? count : 0;
    }

    std::string_view rest_;
    int depth_ = 0;
    bool failed_ = false;
};

std::string EncodeAny(const auto& item) {
    Writer writer;
    writer.Write(item);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> Decode(std::string_view bytes, std::size_t maxBytes) {
    // Checked before anything is parsed, so the limit also bounds the work spent on one message.
    if (bytes.size() > maxBytes) return std::nullopt;
    Reader reader(bytes);
    Message message;
    reader.Read(message);
    if (!reader.ReadAllWell()) return std::nullopt;
    return message;
}

}  // namespace

// Checks no limits: a request that is too large or nested too deeply still encodes, and is refused
// by DecodeRequest.
std::string Encode(const Request& request) {
    return EncodeAny(request);
}

std::string Encode(const Notice& notice) {
    return EncodeAny(notice);
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
    return Decode<Request>(bytes, kMaxRequestBytes);
}

std::optional<Notice> DecodeNotice(std::string_view bytes) {
    return Decode<Notice>(bytes, kMaxNoticeBytes);
}

// Encodes the table in full to measure it, count included: an empty table is 1 byte, and {"a":
// true} is 5, for the count, the key's length, the key, the tag and the bool.
std::size_t EncodedSize(const Table& table) {
    return EncodeAny(table).size();
}

}  // namespace rooms
