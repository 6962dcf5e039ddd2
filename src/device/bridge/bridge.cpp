/*
 * Finds classes, methods and static fields by name in maps and turns a missing name into an Error.
 * A call on a Class goes through the Object that holds its static methods, and ends in the stored
 * function.
 */
#include "device/bridge/bridge.h"

#include <fmt/core.h>

namespace device::bridge {
namespace {

// Asking an Activity for an unknown "finish" throws `Activity has no method "finish"`.
auto& Named(auto& table, std::string_view name, std::string_view kind, std::string_view owner) {
    const auto found = table.find(name);
    if (found == table.end()) throw Error(fmt::format("{} has no {} \"{}\"", owner, kind, name));
    return found->second;
}

}  // namespace

Value Object::Call(std::string_view method, const Arguments& arguments) const {
    return Named(methods_, method, "method", typeName_)(arguments);
}

Value& Class::StaticField(std::string_view field) {
    return Named(fields_, field, "field", Name());
}

Runtime::Runtime() {
    const ObjectRef activity = std::make_shared<Object>("Activity", Methods{});
    Define({std::string(kPlayerClass), {{"currentActivity", activity}}, {}});
}

void Runtime::Define(Class definition) {
    const std::string name = definition.Name();
    // The name is a copy because `definition` is moved from here; an existing class of that name
    // is replaced.
    classes_.insert_or_assign(name, std::move(definition));
}

Class& Runtime::Find(std::string_view className) {
    return Named(classes_, className, "class", "the platform");
}

}  // namespace device::bridge
