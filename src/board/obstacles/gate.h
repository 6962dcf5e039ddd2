#pragma once

#include "core/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace pellamora {

/// The gate at the start of the board, which opens for a piece that leaves cell 0.
class Gate final : public Component {
public:
    explicit Gate(ClipPlayer& gate);

    /// Of the loaded board; empty when that has none.
    static inline Handle<Gate> instance;

    /// Plays it open and shut again.
    void OpenGate();

protected:
    void OnCreate() override;

private:
    Routine OpenAndShut();

    Handle<ClipPlayer> gate_;
    RoutineHandle swing_;
};

}  // namespace pellamora
