#pragma once

#include "core/prelude.h"

namespace engine {
class TextField;
}

namespace pellamora {

/// A developer's aid: the number typed into the text field on its object becomes the value of every roll.
class TestDiceNumber final : public Component {
public:
    void OnClick_ValueChanged();

protected:
    void OnStart() override;

private:
    Handle<TextField> field_;
};

}  // namespace pellamora
