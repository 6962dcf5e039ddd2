/*
 * Compares values and applies or queries property tables.
 */
#include "rooms/protocol/value.h"

namespace rooms {

bool Value::operator==(const Value& other) const {
    return storage_ == other.storage_;
}

bool SaysPaused(const Table& playerProperties) {
    // A missing entry, or one that is not a bool, counts as not paused.
    const bool* paused = Find<bool>(playerProperties, kPausedKey);
    return paused && *paused;
}

void Merge(Table& properties, const Table& changes) {
    for (const auto& [key, value] : changes) {
        // The merge is shallow: a nested table replaces the old one whole, nulls inside it
        // included.
        if (value.IsNull()) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
}

}  // namespace rooms
