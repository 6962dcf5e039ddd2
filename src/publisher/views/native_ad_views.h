#pragma once

#include "publisher/ads/native_slot.h"

namespace pellamora::publisher {

/// The empty views of one ad.
struct AdViews {
    GameObject& frame;
    Image& image;
    Image& choices;
    Text& headline;
    Text& body;
    Text& advertiser;
    Text& callToAction;

    void GiveTo(NativeAdSlot& slot) const;
};

/// Along the bottom edge of `canvas`.
AdViews BuildBannerStrip(GameObject& canvas);
/// Fills `box`, which is about 760 x 540.
AdViews BuildAdCard(GameObject& box);

void RegisterNativeBannerTemplate();

/// Fills the ad box of the tank game's exit panel, and adds its slot to the box's scene.
void AddTankExitAd(GameObject& box);

}  // namespace pellamora::publisher
