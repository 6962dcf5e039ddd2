#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Records the consent to tracking and starts the ads, for a platform that asks for one.
class IOSATTManager final : public Component {
public:
    static inline Handle<IOSATTManager> instance;

    void RequestAdConsent() { Log("Request consent"); }
    /// With `isPopUp` the platform's own prompt is up, and nothing is stored.
    Routine SetADConsent(bool isPopUp);

protected:
    void OnCreate() override;
};

}  // namespace pellamora
