// Short ways back to the tank home, without the transition.
#pragma once

namespace pellamora::Brastow {

class BackController {
public:
    static inline bool backPressed = false;

    // Forgets the chosen game and its tanks on the way.
    static void BackFromGamePlay();
};

class splasScreen {
public:
    // The logo's animation has played once in this run.
    static inline bool isGameStarted = false;

    static void loadHomeScreen();
};

}  // namespace pellamora::Brastow
