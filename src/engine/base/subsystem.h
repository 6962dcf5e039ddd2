#pragma once

#include "engine/base/fatal.h"

namespace engine {

/// Base of the parts that the Engine owns, one of each, and that anyone may reach while it lives.
template <class Self>
class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    static Self& Current() {
        if (!current_) Fatal("the engine is not running");
        return static_cast<Self&>(*current_);
    }

protected:
    Subsystem() {
        if (current_) Fatal("only one engine can run at a time");
        current_ = this;
    }
    ~Subsystem() { current_ = nullptr; }

private:
    static inline Subsystem* current_ = nullptr;
};

}  // namespace engine
