#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/data_node.h"

namespace pellamora {

struct Locale {
    std::string_view code;
    std::string_view name;
};

inline constexpr std::array<Locale, 6> kLocales{{{"en", "English"},
                                                 {"es", "Spanish"},
                                                 {"pt", "Portuguese"},
                                                 {"ru", "Russian"},
                                                 {"ar", "Arabic"},
                                                 {"fa", "Persian"}}};

/// For "pt", "pt_BR.UTF-8" and the like; null when we do not speak it.
const Locale* LocaleNamed(std::string_view name);
/// That of --lang, else the system's, else English.
const Locale& SelectedLocale();

/// The texts of one language, by key.
class StringTable {
public:
    /// All of assets/strings. Throws AssetError when a key lacks one of the languages.
    static StringTable Load(const Locale& locale);
    void Add(const engine::DataNode& file, const Locale& locale);

    const std::string* Find(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

/// The table of the selected language, loaded on first use.
const StringTable& CurrentStrings();

/// A label in the selected language. A missing key is logged as an error, and stands for itself.
std::string Tr(std::string_view key);
/// With `value` in place of "{0}".
std::string Tr(std::string_view key, std::string_view value);

}  // namespace pellamora
