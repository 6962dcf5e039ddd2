/*
 * Keeps one lookup of run-time texts alive across scenes and turns left-aligned labels to the
 * right for Arabic and Persian.
 */
#include "ui/text/localization.h"

#include "engine/ui/text.h"

namespace pellamora {

void LocalizationMain::OnCreate() {
    // A later copy destroys its own object, so the first stays in charge.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    currentStringTable_ = &CurrentStrings();
}

std::string LocalizationMain::GetString(std::string_view key) const {
    const std::string* found = currentStringTable_->Find(key);
    if (!found) LogError("No text for the key \"{}\"", key);
    std::string text = found ? *found : "";
    Log("output: {}", text);
    return text;
}

bool IsRightToLeft() {
    return SelectedLocale().name == "Arabic" || SelectedLocale().name == "Persian";
}

void RTLTextAlignment::OnEnable() {
    Text* text = Object().Get<Text>();
    // A text already turned fails this test, so enabling it again changes nothing.
    if (!IsRightToLeft() || !text || text->style.align != HorizontalAlign::Left) return;
    text->style.align = HorizontalAlign::Right;
    text->style.verticalAlign = VerticalAlign::Middle;
}

}  // namespace pellamora
