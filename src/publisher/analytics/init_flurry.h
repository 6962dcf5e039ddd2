#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace pellamora {

/// Sends every usage event to both analytics services. As a component it starts the one that needs starting.
class InitFlurry final : public Component {
public:
    static inline Handle<InitFlurry> instance;

    InitFlurry();

    /// Needs no instance.
    static void LogFlurry(std::string_view eventname, std::string_view param, std::string_view value);
    static void LogFlurryWithoutParam(std::string_view EventName);
    static std::string ReplaceSpace(std::string_view str);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const std::string FLURRY_API_KEY;
};

/// What the menus learn of a match step by step, for the events of the match screens.
class FlurryParameters final : public Component {
public:
    /// The game mode, such as "Computer Mode".
    static inline std::string EventName;
    static inline std::string Action;
    /// Such as "2P".
    static inline std::string PlayerNumber;
    /// The board's scene.
    static inline std::string ThemeName;

    /// Sets Action to "Match Started", "Match Completed" or "Match Replayed", and sends the match event.
    static void LogMatchEvent(std::string_view action);
};

/// The second service needs no start, so this only marks its place in a scene.
class FirebaseHandler final : public Component {};
class TinyScreenCapture final : public Component {};

}  // namespace pellamora
