#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner.
/// A handler added while the event is raised waits for the next time; one removed is not called.
template <class... Args>
class Event {
public:
    void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
        slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
    }

    template <class Owner, class Class, class Result, class... Parameters>
    void Subscribe(Owner& owner, Result (Class::*method)(Parameters...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner.Get() == &owner) slot->owner = nullptr;
        }
    }

    void Raise(Args... args) const {
        // A copy, since a handler may change the list or destroy the event itself.
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->owner) slot->handler(args...);
        }
    }

    int SubscriberCount() const {
        int count = 0;
        for (const auto& slot : slots_) count += slot->owner ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
