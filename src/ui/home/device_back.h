#pragma once

#include "core/prelude.h"

namespace pellamora {

/// The app-wide rules of the back key. Lives across scenes.
///
/// One press has one effect, because whoever acts on it takes it (InputState::TakeBackPress). The router is
/// older than any screen and so looks first; panels look in OnUpdate, and the screens beneath them in
/// OnLateUpdate.
class DeviceBack final : public Component {
public:
    static Handle<DeviceBack> Instance() { return instanceHome_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline Handle<DeviceBack> instanceHome_;
};

}  // namespace pellamora
