#include "board/dice/dice_view.h"

#include "board/turn/turn_rules.h"
#include "engine/animation/animator.h"
#include "ui/kit/widgets.h"

namespace pellamora {
namespace {

using namespace kit;

/// Greys, which take on the colour that the tray is tinted with.
constexpr Hue kTray = MakeHue(0xffffff, 0xf4f4f4, 0xc4c4c4, 0x8c8c8c);

}  // namespace

Dice& BuildDice(GameObject& parent, const Transform& place) {
    Button& button = BareButton(parent, "Dice", place);
    // A tap switches the button off, and the roll that follows must not look faded.
    button.disabledOpacity = 1;
    GameObject& face = *button.face;

    auto& dice = button.Object().Add<Dice>();
    dice.diceButton = button;
    dice.Dicebg = Shape(face, "Frame", Fill(), shapes::Plate(kCream, 46));
    dice.DiceFgColor = Shape(face, "Tray", Fill(14), shapes::Well(kTray, 34));

    GameObject& die = Box(face, "Die", Sized({}));
    die.transform.scale = Vec2(place.size.x / kDiceSize);
    dice.diceAnimator = die.Add<Animator>("match/dice");
    for (int value = 1; value <= kSix; ++value) dice.diceSprites[value] = fmt::format("Face{}", value);
    return dice;
}

}  // namespace pellamora
