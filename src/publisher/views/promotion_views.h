#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"

namespace pellamora::publisher {

/// An object with a button and an image, both off.
GameObject& AddPictureButton(GameObject& parent, const std::string& id);
/// Gives such an object its picture and its one action; without a picture it neither shows nor takes taps.
void SetPictureButton(GameObject& holder, const Sprite& picture, std::function<void()> action);
/// `align` and `scale` are as the publisher's XML gives them.
void PlaceMoreAppsButton(GameObject& button, std::string_view align, float scale);

struct BarIcon {
    Sprite picture;
    std::function<void()> action;
};
void BuildBottomBar(GameObject& canvas, const std::vector<BarIcon>& icons);

/// The pictures and links that the home screen's icons have until others are downloaded.
void FillBuiltInIcons(GameObject& otherApps);

void RegisterPromotionTemplates();

}  // namespace pellamora::publisher
