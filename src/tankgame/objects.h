// The few things the tank game does to its scene objects over and over.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace pellamora::Brastow {

using ObjectRef = Handle<GameObject>;

inline constexpr char kHomeScene[] = "Brastow_HomeScreen";
inline constexpr char kGameplayScene[] = "Brastow_GamePlay_Quick";
// Holds the board and everything on it.
inline constexpr char kBoardObjectName[] = "GameContainer";

// Null when no such object is shown.
GameObject* FindShown(std::string_view name);
void HideNamed(std::string_view name);

Vec2 PointOf(const GameObject& object);
void PlaceAt(GameObject& object, Vec2 point);
void ShowAt(GameObject& object, Vec2 point);

// Moves at an even speed, in place of any earlier slide of that key. It ends with the object.
void Slide(GameObject& object, std::string key, Vec2 start, Vec2 end, float seconds,
           std::function<void()> onEnd);

// Starts a clip on the object's animator, even one that was stopped.
void Trigger(GameObject& object, std::string_view clip);
// Holds the present frame.
void StopAnimator(GameObject& object);
// Calls `action` whenever the animator beside `owner` raises the named event.
void OnAnimationEvent(Component& owner, std::string name, std::function<void()> action);

void SetTappable(GameObject& object, bool tappable);
void OnTap(Component& owner, std::function<void()> action);

}  // namespace pellamora::Brastow
