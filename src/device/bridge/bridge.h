#pragma once

// The platform's classes, with their fields and methods found by name, as an Android app reaches them.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace device::bridge {

class Object;
using ObjectRef = std::shared_ptr<const Object>;
/// The first alternative is null, and the result of a method that has none.
using Value = std::variant<std::monostate, int, std::string, ObjectRef>;
using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;
using Methods = std::map<std::string, Method, std::less<>>;

/// The engine's class on the platform; its static field "currentActivity" holds the running activity.
inline constexpr std::string_view kPlayerClass = "engine.Player";

/// No class, field or method of that name, or the wrong arguments.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An instance of a platform class, or a proxy that implements an interface for the platform to call. It
/// never changes, so any thread may call it that its methods allow.
class Object {
public:
    Object(std::string typeName, Methods methods)
        : typeName_(std::move(typeName)), methods_(std::move(methods)) {}

    const std::string& TypeName() const { return typeName_; }
    Value Call(std::string_view method, const Arguments& arguments = {}) const;

private:
    std::string typeName_;
    Methods methods_;
};

/// The static side of a class.
class Class {
public:
    using Fields = std::map<std::string, Value, std::less<>>;

    Class(std::string name, Fields fields, Methods methods)
        : statics_(std::move(name), std::move(methods)), fields_(std::move(fields)) {}

    const std::string& Name() const { return statics_.TypeName(); }
    Value& StaticField(std::string_view field);
    Value CallStatic(std::string_view method, const Arguments& arguments = {}) const {
        return statics_.Call(method, arguments);
    }

private:
    Object statics_;
    Fields fields_;
};

/// The classes of the process, the player's among them from the start.
class Runtime {
public:
    Runtime();

    void Define(Class definition);
    Class& Find(std::string_view className);

private:
    std::map<std::string, Class, std::less<>> classes_;
};

template <class T>
const T& Argument(const Arguments& arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw Error("argument " + std::to_string(index + 1) + " is missing or of the wrong type");
    return *value;
}

}  // namespace device::bridge
