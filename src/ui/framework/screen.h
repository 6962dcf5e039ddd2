#pragma once

#include <string_view>

#include "core/prelude.h"

namespace pellamora {

enum class ScreenType {
    MainMenu = 0,
    LevelSelection = 1,
    CreateOrJoin = 2,
    JoinRoom = 3,
    Online = 4,
    Online1 = 5,
    PlayWithFriends = 6,
    VsComputer = 7,
    PassAndPlay = 8,
    Transition = 9,
    Transition1 = 10,
    Stats = 11,
    SearchingTransition = 12,
};

std::string_view NameOf(ScreenType type);

class IScreen {
public:
    virtual ~IScreen() = default;

    virtual ScreenType GetScreenType() const = 0;
    virtual void OpenScreen() = 0;
    virtual void CloseScreen() = 0;
};

/// Base of every full-screen page. It sits on the root of a template below "UI/Screens".
class CustomScreen : public Component, public IScreen {
public:
    static inline Event<ScreenType> OnOpen;
    static inline Event<ScreenType> OnClose;

    ScreenType GetScreenType() const final { return screenType_; }
    /// An override calls this first.
    void OpenScreen() override;
    /// An override calls this last. The screen is hidden at once, and destroyed with the frame.
    void CloseScreen() override;

protected:
    explicit CustomScreen(ScreenType screenType) : screenType_(screenType) {}

private:
    ScreenType screenType_;
};

}  // namespace pellamora
