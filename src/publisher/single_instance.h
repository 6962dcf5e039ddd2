#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Makes `self` the `instance` and keeps its object across scenes; a later one destroys its own object.
/// Returns whether `self` is the one.
template <class T>
bool KeepFirst(Handle<T>& instance, T& self) {
    if (instance) {
        self.Object().SetActive(false);
        self.Object().Destroy();
        return false;
    }
    instance = self;
    self.Object().KeepAcrossScenes();
    return true;
}

}  // namespace pellamora
