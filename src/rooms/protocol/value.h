// The typed values that events, properties and networked objects carry.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooms {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vector3&) const = default;
};

class Value;
using IntArray = std::vector<int>;
using List = std::vector<Value>;
using Table = std::map<std::string, Value, std::less<>>;

// Values come from other players, so every reader answers null rather than trusting the shape:
//     if (const int* roll = event.content.Get<int>("move")) ...
class Value {
public:
    // The position of a type in this list is its tag on the wire.
    using Storage = std::variant<std::monostate, bool, std::uint8_t, int, float, std::string, Vector3,
                                 IntArray, List, Table>;

    Value() = default;
    Value(bool value) : storage_(value) {}
    Value(std::uint8_t value) : storage_(value) {}
    Value(int value) : storage_(value) {}
    Value(float value) : storage_(value) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(Vector3 value) : storage_(value) {}
    Value(IntArray value) : storage_(std::move(value)) {}
    Value(List value) : storage_(std::move(value)) {}
    Value(Table value) : storage_(std::move(value)) {}

    bool IsNull() const { return storage_.index() == 0; }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }

    // The element of a list.
    template <class T>
    const T* At(std::size_t index) const {
        const List* list = As<List>();
        return list && index < list->size() ? (*list)[index].As<T>() : nullptr;
    }

    // The entry of a table.
    template <class T>
    const T* Get(std::string_view key) const;

    const Storage& Raw() const { return storage_; }
    Storage& Raw() { return storage_; }

    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

// Null when the key is missing or holds another type.
template <class T>
const T* Find(const Table& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : entry->second.As<T>();
}

template <class T>
const T* Value::Get(std::string_view key) const {
    const auto* table = As<Table>();
    return table ? Find<T>(*table, key) : nullptr;
}

// The one player property that the server reads: a master whose app is paused may be relieved by anyone.
inline constexpr const char* kPausedKey = "Paused";
bool SaysPaused(const Table& playerProperties);

// Applies a property write: a null value removes its key.
void Merge(Table& properties, const Table& changes);

}  // namespace rooms
