#pragma once

#include <concepts>
#include <memory>

#include "engine/base/fatal.h"

namespace engine {

/// Base of whatever handles, subscriptions and routines can depend on: they notice when it is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

protected:
    ~Tracked() = default;
    /// Counts as gone from now on, ahead of the destructor.
    void Expire() { lifetime_.reset(); }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// Refers to a Tracked object without owning it, and reads as empty once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : object_(object) {
        if (object) lifetime_ = object->Lifetime();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : Handle(&object) {}

    T* Get() const { return lifetime_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !lifetime_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifetime_.expired()) Fatal("used an empty handle");
        return *object_;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
