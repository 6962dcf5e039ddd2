#pragma once

#include <string>

#include "core/prelude.h"

namespace pellamora::Brastow {

// The armoured doors that close over one of the tank game's scenes and open on the next.
class TransitionManager : public Component {
public:
    static inline Handle<TransitionManager> instance;

    // Takes every tap while the doors close.
    Handle<GameObject> shield;
    std::string levelIndex;
    bool showTransition = false;

    // What a scene calls as it starts.
    static void Uncover();

    void LoadNextScene(std::string name);
    void OpenTransition();
    void TransitionComplete();

private:
    void OnCreate() override;
};

}  // namespace pellamora::Brastow
