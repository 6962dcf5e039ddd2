/*
 * Copies a number typed into the text field to the debug settings on each change of the field.
 */
#include "board/dice/test_dice_number.h"

#include <charconv>

#include "core/locator.h"
#include "engine/ui/text_field.h"

namespace pellamora {

void TestDiceNumber::OnStart() {
    field_ = Object().Get<TextField>();
    field_->valueChanged.Subscribe(*this, [this](const std::string&) { OnClick_ValueChanged(); });
}

void TestDiceNumber::OnClick_ValueChanged() {
    const std::string& text = field_->Value();
    // An emptied field shows 0 again, and this call leaves the stored value as it was.
    if (text.empty()) return field_->SetText("0");

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12a" stops early and keeps the previous
    // value.
    if (error == std::errc() && stop == end) Locator::DebugSettings->DiceValue = value;
}

}  // namespace pellamora
