#pragma once

#include <string_view>

#include "core/prelude.h"

namespace pellamora::Brastow {

// The pauses between the steps of the game, asked for by name. They run in game time and end with the scene.
class AddDelay : public Component {
public:
    static inline Handle<AddDelay> instance;

    // Does nothing for a name it does not know.
    static void Delay(std::string_view source);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace pellamora::Brastow
