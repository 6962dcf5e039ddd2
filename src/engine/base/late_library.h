#pragma once

#include <string>

#include <dlfcn.h>

namespace engine {

/// A shared library loaded when it is first needed rather than with the program: for one that brings many
/// others with it and that the first picture does not need. Loaded on whichever thread first makes one.
class LateLibrary {
public:
    explicit LateLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) error_ = dlerror();
    }
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;
    // Never closed: what it made may outlive it, and the program ends soon after anyway.
    ~LateLibrary() = default;

    /// Sets `function` to the library's function of that name; false, with the reason kept, when it cannot.
    template <class Function>
    bool Find(Function*& function, const char* name) {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        if (!function && error_.empty()) error_ = std::string("no function ") + name;
        return function != nullptr;
    }

    const std::string& Error() const { return error_; }

private:
    void* handle_;
    std::string error_;
};

}  // namespace engine
