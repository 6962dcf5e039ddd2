/*
 * Picks the language, loads its texts and serves them by key. SelectedLocale matches the launch
 * option or the environment against kLocales, and CurrentStrings loads the table for it once. Both
 * forms of Tr read that table, so a language chosen after the first lookup has no effect on the
 * texts.
 */
#include "ui/text/string_table.h"

#include <cstdlib>

#include "core/app_settings.h"
#include "engine/render/text_block.h"
#include "engine/storage/assets.h"

namespace pellamora {
namespace {

std::string_view SystemLanguage() {
    // The first variable that is set and not empty decides, even if we do not speak its language:
    // LC_ALL=de with LANG=es ends in English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

const Locale* LocaleNamed(std::string_view name) {
    for (const Locale& locale : kLocales) {
        // Without a separator the search gives npos, and substr keeps the whole name.
        if (name.substr(0, name.find_first_of("_-.@")) == locale.code) return &locale;
    }
    return nullptr;
}

const Locale& SelectedLocale() {
    const Locale* locale = LocaleNamed(Launch().language.empty() ? SystemLanguage() : Launch().language);
    return locale ? *locale : kLocales.front();
}

StringTable StringTable::Load(const Locale& locale) {
    assets::Require("strings");
    StringTable table;
    for (const std::string& name : assets::List("strings", ".toml")) {
        table.Add(DataNode::Load("strings/" + name + ".toml"), locale);
    }
    return table;
}

void StringTable::Add(const DataNode& file, const Locale& locale) {
    for (const auto& [key, entry] : file.Entries()) {
        // Reads all the languages, not just the wanted one, so that a gap in any of them shows
        // whichever is selected.
        for (const Locale& each : kLocales) {
            // The key is the English text, unless the entry gives another.
            std::string text = each.code == "en" ? entry["en"].TextOr(key) : entry[each.code].Text();
            // emplace keeps the first text when two files share a key.
            if (each.code == locale.code) texts_.emplace(key, std::move(text));
        }
    }
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

const StringTable& CurrentStrings() {
    static const StringTable table = [] {
        const Locale& locale = SelectedLocale();
        // Lemonada draws the Persian gaf as a kaf with a loose bar, which reads as a broken letter.
        if (locale.code == "fa")
            engine::SetFontFamilies("Noto Kufi Arabic,Lemonada,Comfortaa,Noto Sans,sans-serif");
        return StringTable::Load(locale);
    }();
    return table;
}

std::string Tr(std::string_view key) {
    if (const std::string* text = CurrentStrings().Find(key)) return *text;
    LogError("No text for the key \"{}\"", key);
    return std::string(key);
}

std::string Tr(std::string_view key, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = Tr(key);
    // Replaces the first placeholder alone; a text without one comes back unchanged.
    if (const auto at = text.find(kPlaceholder); at != text.npos)
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

}  // namespace pellamora
