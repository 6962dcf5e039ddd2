// The few things the tank game does to its scene objects over and over.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace pellamora::Brastow {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using ObjectRef = Handle<GameObject>;

inline constexpr char kHomeScene[] = "Brastow_HomeScreen";
inline constexpr char kGameplayScene[] = "Brastow_GamePlay_Quick";

// Null when no such object is shown.
GameObject* FindShown(std::string_view name);
void HideNamed(std::string_view name);

Vec2 PointOf(const GameObject& object);
void PlaceAt(GameObject& object, Vec2 point);
void ShowAt(GameObject& object, Vec2 point);

// Starts a clip on the object's animator, and wakes the animator if an earlier clip stopped it.
void Trigger(GameObject& object, std::string_view clip);
void StopAnimator(GameObject& object);

void SetTappable(GameObject& object, bool tappable);

}  // namespace pellamora::Brastow
