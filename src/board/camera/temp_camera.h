#pragma once

#include "ui/framework/screen.h"

namespace pellamora {

/// On the camera that the gameplay scene starts with. It goes once the transition has uncovered the board.
class TempCameraGameplayScene final : public Component {
public:
    void DisableOnCameraLoaded(ScreenType screenType) {
        if (screenType == ScreenType::Transition || screenType == ScreenType::Transition1) Object().Destroy();
    }

protected:
    void OnCreate() override {
        CustomScreen::OnClose.Subscribe(*this, &TempCameraGameplayScene::DisableOnCameraLoaded);
    }
};

}  // namespace pellamora
