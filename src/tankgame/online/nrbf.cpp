/*
 * Turns a list of tanks or numbers into a stream of MS-NRBF records and back. Both directions go
 * through Writer: writing appends fields to it, and Reader::Expect builds the same bytes to
 * compare with what arrived, so a type description has one source. A tank stream may refer to
 * objects and strings before they come, so TankListReader collects ids first and resolves them
 * after the end record. Whatever does not fit throws Malformed, which the two public readers turn
 * into an empty result.
 */
#include "tankgame/online/nrbf.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>

namespace pellamora::Brastow::nrbf {
namespace {

// The values are the bytes in the stream. NextRecord casts whatever byte it gets, so code that
// looks at a Record must also handle values not listed here.
enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortRunOfNulls = 13,
    RunOfNulls = 14,
    PrimitiveArray = 15,
};
enum class Kind : std::uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8 };
enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr std::string_view kLibrary = "Brastow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kTankClass = "Brastow.PlayerData";
constexpr std::string_view kTankArrayClass = "Brastow.PlayerData[]";
constexpr std::string_view kTankListClass =
    "System.Collections.Generic.List`1[[Brastow.PlayerData, Brastow, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
constexpr std::string_view kNumberListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Our own first version named the type of the counters so.
constexpr std::string_view kBareNumberListClass = "System.Collections.Generic.List`1[[System.Int32]]";

constexpr std::size_t kFirstBufferSize = 256;
constexpr std::size_t kFirstCapacity = 4;
// The longest run of nulls that the serialiser counts in one byte.
constexpr int kMaxShortRun = 255;

class Writer {
public:
    // Appends the fields from left to right. The C++ type of an argument picks its encoding:
    // one-byte types, enums and bool as one byte, int as four, text with its length in front.
    // Changing the type of a field therefore changes the format.
    template <class... Fields>
    Writer& operator()(const Fields&... fields) {
        (Put(fields), ...);
        return *this;
    }

    const std::string& Bytes() const { return bytes_; }

    // Pads with zeros after the end record: 200 bytes become 256, and 300 become 512. The bytes
    // are moved out, so the writer is spent afterwards.
    std::string Finish() {
        Put(Record::MessageEnd);
        bytes_.resize(std::max(kFirstBufferSize, std::bit_ceil(bytes_.size())));
        return std::move(bytes_);
    }

private:
    template <class Byte>
        requires(sizeof(Byte) == 1)
    void Put(Byte byte) {
        bytes_ += static_cast<char>(byte);
    }
    void Put(std::int32_t number) {
        for (const int shift : {0, 8, 16, 24}) bytes_ += static_cast<char>(number >> shift);
    }
    void Put(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits of the length per byte, lowest first, with the top bit set while more follow.
        // A length of 200 gives 0xC8 0x01.
        for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
        bytes_ += static_cast<char>(length);
        bytes_ += text;
    }
    void Put(const Writer& part) { bytes_ += part.bytes_; }

    std::string bytes_;
};

// What describes our types. The reader demands exactly these bytes, so it cannot be led to any other.

Writer ListMembers() {
    return Writer()(3, "_items", "_size", "_version");
}

Writer TankListMembers(int library) {
    // The three kinds come first, then their details in the same order: a class needs its name and
    // library, a primitive its type.
    return ListMembers()(Kind::Class, Kind::Primitive, Kind::Primitive, kTankArrayClass, library,
                         Primitive::Int32, Primitive::Int32);
}

Writer NumberListMembers() {
    return ListMembers()(Kind::PrimitiveArray, Kind::Primitive, Kind::Primitive, Primitive::Int32,
                         Primitive::Int32, Primitive::Int32);
}

Writer TankType(int library) {
    return Writer()(kTankClass, 3, "playerName", "playerBlock", "isActive", Kind::String, Kind::String,
                    Kind::Primitive, Primitive::Boolean, library);
}

constexpr int kRootId = 1;

Writer Header() {
    return Writer()(Record::Header, kRootId, -1, 1, 0);
}

// Starts at four and doubles: 0 gives 0, 3 gives 4, 5 gives 8. Up to kMaxItems items the result
// stays within kMaxItems, which matters because the readers hold the capacity to that bound too.
int CapacityFor(std::size_t size) {
    return size == 0 ? 0 : static_cast<int>(std::max(kFirstCapacity, std::bit_ceil(size)));
}

// As the serialiser writes a run: alone, counted in a byte, or counted in full.
void WriteNulls(Writer& out, int count) {
    if (count == 1) out(Record::Null);
    if (count > 1 && count <= kMaxShortRun) out(Record::ShortRunOfNulls, static_cast<std::uint8_t>(count));
    if (count > kMaxShortRun) out(Record::RunOfNulls, count);
}

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed();
}

class Reader {
public:
    explicit Reader(std::string_view stream) : rest_(stream) {}

    // Every read passes through here, so this one check keeps them all inside the stream. The
    // result is a view and lives no longer than the stream.
    std::string_view Take(std::size_t count) {
        Require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    std::uint8_t Byte() { return Take(1).front(); }
    Record NextRecord() { return static_cast<Record>(Byte()); }

    std::int32_t Int() {
        std::uint32_t bits = 0;
        for (const int shift : {0, 8, 16, 24}) bits |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }
    int Count(int most) {
        const int count = Int();
        Require(count >= 0 && count <= most);
        return count;
    }
    std::string_view Text() {
        std::size_t length = Byte();
        // 0xC8 0x01 gives 72 + 128 = 200. Two bytes reach past kMaxTextBytes, so no third is
        // looked for: a longer length has the top bit set in its second byte and fails the check
        // below.
        if (length >= 0x80) length = (length & 0x7f) | std::size_t{Byte()} << 7;
        Require(length <= kMaxTextBytes);
        return Take(length);
    }

    template <class... Fields>
    void Expect(const Fields&... fields) {
        const std::string expected = Writer()(fields...).Bytes();
        Require(Take(expected.size()) == expected);
    }

    /// Gives the id of the root.
    int ReadHeader() {
        Expect(Record::Header);
        const int root = Int();
        Int();  // The id of the headers, which only remote calls have.
        Expect(1, 0);
        return root;
    }

    struct List {
        int itemsId;
        int size;
    };
    List ReadList(int id, std::initializer_list<std::string_view> names, const Writer& members) {
        Expect(Record::SystemClassWithMembersAndTypes, id);
        Require(std::ranges::find(names, Text()) != names.end());
        Expect(members, Record::Reference);
        // Braces evaluate from left to right, so the id is read before the size, as the stream has
        // them.
        const List list{Int(), Count(kMaxItems)};
        Int();  // Its change count.
        return list;
    }

private:
    std::string_view rest_;
};

/// Objects and strings are known by id, and may be referred to before they come.
class TankListReader {
public:
    explicit TankListReader(std::string_view stream) : in_(stream) {}

    std::vector<PlayerData> Read() {
        const int root = in_.ReadHeader();
        in_.Expect(Record::Library);
        library_ = in_.Int();
        in_.Expect(kLibrary);
        const Reader::List list = in_.ReadList(root, {kTankListClass}, TankListMembers(library_));

        const std::vector<int> slots = ReadSlots(list.itemsId);
        Require(list.size <= std::ssize(slots));
        // Strings and tanks may come in any order here. ReadTank throws on a record that is
        // neither form of class, and the zeros after the end record are not looked at.
        for (Record record = in_.NextRecord(); record != Record::MessageEnd; record = in_.NextRecord()) {
            record == Record::String ? ReadString() : ReadTank(record);
        }

        std::vector<PlayerData> tanks;
        for (int i = 0; i < list.size; ++i) {
            // A null slot within the size fails here, as ReadTank stores no tank under kNull. A
            // null name or block gives an empty string instead, from the entry that strings_
            // starts with.
            const Tank& tank = Resolve(tanks_, slots[i]);
            tanks.push_back({Resolve(strings_, tank.name), Resolve(strings_, tank.block), tank.isActive});
        }
        return tanks;
    }

private:
    static constexpr int kNull = 0;

    struct Tank {
        int name;
        int block;
        bool isActive;
    };

    template <class T>
    static const T& Resolve(const std::map<int, T>& known, int id) {
        Require(known.contains(id));
        return known.at(id);
    }

    // Gives the ids in the slots, with kNull for the empty ones. A tank may also be written in
    // place; ReadTank then stores it and its id fills the slot.
    std::vector<int> ReadSlots(int id) {
        in_.Expect(Record::Array, id, ArrayShape::Single, 1);
        const std::size_t capacity = in_.Count(kMaxItems);
        in_.Expect(Kind::Class, kTankClass, library_);

        std::vector<int> slots;
        while (slots.size() < capacity) {
            switch (const Record record = in_.NextRecord()) {
                case Record::Reference: slots.push_back(in_.Int()); break;
                case Record::Null: slots.push_back(kNull); break;
                // A run may overshoot the capacity, which the check after the loop refuses.
                case Record::ShortRunOfNulls: slots.insert(slots.end(), in_.Byte(), kNull); break;
                case Record::RunOfNulls: slots.insert(slots.end(), in_.Count(kMaxItems), kNull); break;
                default: slots.push_back(ReadTank(record));
            }
        }
        Require(slots.size() == capacity);
        return slots;
    }

    int ReadTank(Record record) {
        const int id = in_.Int();
        if (record == Record::ClassWithMembersAndTypes) {
            in_.Expect(TankType(library_));
        } else {
            // The short form borrows the type of a tank that came before, so the first tank has to
            // bring the full type.
            Require(record == Record::ClassWithId && tanks_.contains(in_.Int()));
        }
        const Tank tank{ReadStringMember(), ReadStringMember(), in_.Byte() != 0};
        // A second tank with the same id is refused, and id 0 stays reserved for null.
        Require(id != kNull && tanks_.size() < kMaxItems && tanks_.emplace(id, tank).second);
        return id;
    }

    int ReadStringMember() {
        switch (in_.NextRecord()) {
            case Record::String: return ReadString();
            case Record::Reference: return in_.Int();
            case Record::Null: return kNull;
            default: throw Malformed();
        }
    }

    int ReadString() {
        const int id = in_.Int();
        // strings_ starts with the entry for null, so this admits 512 more: a name and a block for
        // each of 256 tanks. That entry also makes an id of 0 fail as a duplicate.
        Require(strings_.size() <= std::size_t{2} * kMaxItems && strings_.emplace(id, in_.Text()).second);
        return id;
    }

    Reader in_;
    int library_ = 0;
    std::map<int, Tank> tanks_;
    std::map<int, std::string> strings_{{kNull, ""}};
};

}  // namespace

std::optional<std::string> Write(const std::vector<PlayerData>& tanks) {
    const auto fits = [](const PlayerData& tank) {
        return tank.playerName.size() <= kMaxTextBytes && tank.playerBlock.size() <= kMaxTextBytes;
    };
    if (tanks.size() > kMaxItems || !std::ranges::all_of(tanks, fits)) return std::nullopt;

    // With 5 tanks the list is 1, the library 2, the array 3, the tanks 4 to 8, and the strings
    // start at 9. The capacity is then 8, so a run of 3 nulls follows the references.
    constexpr int kLibraryId = 2;
    constexpr int kItemsId = 3;
    constexpr int kFirstTankId = 4;
    const int size = static_cast<int>(tanks.size());
    const int capacity = CapacityFor(tanks.size());

    Writer out = Header()(Record::Library, kLibraryId, kLibrary);
    out(Record::SystemClassWithMembersAndTypes, kRootId, kTankListClass, TankListMembers(kLibraryId),
        Record::Reference, kItemsId, size, size);
    out(Record::Array, kItemsId, ArrayShape::Single, 1, capacity, Kind::Class, kTankClass, kLibraryId);
    for (int i = 0; i < size; ++i) out(Record::Reference, kFirstTankId + i);
    WriteNulls(out, capacity - size);

    // Like the serialiser, a repeated string spends an id on its reference too, so the ids have gaps.
    std::map<std::string_view, int> stringIds;
    int nextId = kFirstTankId + size;
    const auto writeString = [&](std::string_view text) {
        // Two tanks A and B, both on block x, take ids 4 and 5. Then A is 6, x is 7, B is 8, and
        // the second x refers to 7 but spends 9. The keys are views into tanks, which outlives the
        // map.
        const auto [entry, isNew] = stringIds.emplace(text, nextId++);
        isNew ? out(Record::String, entry->second, text) : out(Record::Reference, entry->second);
    };
    for (int i = 0; i < size; ++i) {
        i == 0 ? out(Record::ClassWithMembersAndTypes, kFirstTankId, TankType(kLibraryId))
               : out(Record::ClassWithId, kFirstTankId + i, kFirstTankId);
        writeString(tanks[i].playerName);
        writeString(tanks[i].playerBlock);
        out(tanks[i].isActive);
    }
    return out.Finish();
}

std::optional<std::string> Write(const std::vector<int>& numbers) {
    if (numbers.size() > kMaxItems) return std::nullopt;

    constexpr int kItemsId = 2;
    const int size = static_cast<int>(numbers.size());
    const int capacity = CapacityFor(numbers.size());

    Writer out = Header();
    out(Record::SystemClassWithMembersAndTypes, kRootId, kNumberListClass, NumberListMembers(),
        Record::Reference, kItemsId, size, size);
    out(Record::PrimitiveArray, kItemsId, capacity, Primitive::Int32);
    // Spare room is filled with zeros: 3 numbers have a capacity of 4, so one 0 follows them.
    for (int i = 0; i < capacity; ++i) out(i < size ? numbers[i] : 0);
    return out.Finish();
}

// The catch covers the whole body, so a stream that breaks off halfway gives nothing rather than
// part of a list.
std::optional<std::vector<PlayerData>> ReadTanks(std::string_view stream) try {
    return TankListReader(stream).Read();
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<std::vector<int>> ReadNumbers(std::string_view stream) try {
    Reader in(stream);
    const Reader::List list =
        in.ReadList(in.ReadHeader(), {kNumberListClass, kBareNumberListClass}, NumberListMembers());
    in.Expect(Record::PrimitiveArray, list.itemsId);
    // This is the array's capacity, bounded before memory is taken; the resize below cuts it to
    // the list's size.
    std::vector<int> numbers(in.Count(kMaxItems));
    in.Expect(Primitive::Int32);
    for (int& number : numbers) number = in.Int();
    in.Expect(Record::MessageEnd);

    Require(list.size <= std::ssize(numbers));
    numbers.resize(list.size);
    return numbers;
} catch (const Malformed&) {
    return std::nullopt;
}

}  // namespace pellamora::Brastow::nrbf
