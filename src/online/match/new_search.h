#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Of "BlankScene", between two public matches: once the last room is left, it looks for the next.
class NewSearch final : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Join();
    void OnJoined();
};

}  // namespace pellamora
