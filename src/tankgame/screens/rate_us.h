#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {

// The star rating: a good one leads to the store page, a poor one to a feedback mail.
class RateUs : public Component {
public:
    static inline Handle<RateUs> instance;

    ObjectRef rateUsPopUp;
    Handle<Button> rateNow;
    std::vector<Handle<Image>> allStar;
    Sprite blankStar, fillStar;
    int starCount = 0;
    bool isRated = false;

    // Stars count from 1.
    void onStarTap(int number);
    void rateUsOrNot(bool isRate);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void ShowStars();
};

}  // namespace pellamora::Brastow
