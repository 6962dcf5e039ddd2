/*
 * Checks the translated texts and the shortening of names on the players' plates. The localization
 * tests look up words, align labels for a right-to-left language, and hold the string tables
 * against both the list of locales and the literals in the source code. The plate test is a plain
 * table of names and what is shown for them.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/app_settings.h"
#include "engine/storage/assets.h"
#include "support/engine/engine_test.h"
#include "ui/kit/widgets.h"
#include "ui/text/localization.h"
#include "ui/text/names.h"

namespace pellamora {
namespace {

using LocalizationTest = testing_support::EngineTest;

TEST_F(LocalizationTest, TheSystemsLanguageIsUsedFromTheFirstLookup) {
    // Set before the component exists, so that its first lookup already meets the Persian locale.
    setenv("LC_ALL", "fa_IR.UTF-8", 1);
    const LocalizationMain& texts = NewObject().Add<LocalizationMain>();
    EXPECT_EQ(texts.GetString("Player"), "بازیکن");
    EXPECT_EQ(texts.GetString("No such key"), "");

    GameObject& page = NewObject();
    // Makes a new label on each call, so each check sees the language of that moment. In Persian
    // left becomes right and the centre stays; the launch language then takes over from the
    // system's.
    const auto label = [&](HorizontalAlign align) {
        return kit::Label(page, "", {}, kit::Ink(40, align)).style.align;
    };
    EXPECT_EQ(label(HorizontalAlign::Left), HorizontalAlign::Right);
    EXPECT_EQ(label(HorizontalAlign::Centre), HorizontalAlign::Centre);
    Launch().language = "en";
    EXPECT_EQ(label(HorizontalAlign::Left), HorizontalAlign::Left);
}

TEST_F(LocalizationTest, AnEntryThatLacksALanguageIsRefused) {
    // Persian is the one left out on purpose. English is missing too, but the key itself serves as
    // the English text, so the error names only Hello.fa.
    const DataNode file =
        DataNode::Parse("Hello = { es = 'Hola', pt = 'Olá', ru = 'Привет', ar = 'مرحبا' }", "texts.toml");
    EXPECT_THAT([&] { StringTable().Add(file, kLocales.front()); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("texts.toml: Hello.fa")));
}

// Every text the code names by a literal, as Tr("...") or GetString("...") of the localization.
std::set<std::string> TextsNamedInTheCode() {
    const std::filesystem::path sources =
        std::filesystem::path(testing_support::SourceAssetsFolder()) / "../src";
    // Group 1 is the text between the quotes, and a backslash takes the next character with it, so
    // an escaped quote does not end the match. The arrow keeps out calls such as
    // Prefs().GetString, whose keys are not texts.
    const std::regex call(R"re((?:\bTr|->GetString)\("((?:[^"\\]|\\.)*)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ostringstream code;
        code << std::ifstream(entry.path()).rdbuf();
        // The iterator below points into this string, so it needs a name and must outlive the
        // loop.
        const std::string text = code.str();
        for (std::sregex_iterator at(text.begin(), text.end(), call), end; at != end; ++at) {
            keys.insert((*at)[1].str());
        }
    }
    return keys;
}

TEST_F(LocalizationTest, EveryLabelHasAllSixLanguagesAndEveryTextTheCodeNamesHasAnEntry) {
    std::set<std::string> known;
    for (const std::string& name : assets::List("strings", ".toml")) {
        for (const auto& [key, entry] : DataNode::Load("strings/" + name + ".toml").Entries()) {
            known.insert(key);
            for (const Locale& locale : kLocales) {
                const std::string text =
                    locale.code == "en" ? entry["en"].TextOr(key) : entry[locale.code].TextOr("");
                EXPECT_FALSE(text.empty()) << name << ".toml: " << key << "." << locale.code << " is empty";
            }
        }
    }
    const std::set<std::string> named = TextsNamedInTheCode();
    // If the pattern matched nothing, the loop below would pass without checking a single key.
    EXPECT_GT(named.size(), 50u) << "the search of the code found almost nothing";
    for (const std::string& key : named) EXPECT_TRUE(known.contains(key)) << "no entry for \"" << key << "\"";
}

}  // namespace
}  // namespace pellamora

namespace pellamora {
namespace {

TEST(PlateName, CutsPastTheNameLimitWithAnEllipsisAndNeverInsideALetter) {
    // The limit is 12 code points. "Bartholomew1" just fits; in the longer name the twelfth is a
    // space, dropped before the ellipsis. With an accent written as its own code point, the cut
    // would fall between it and its e, so both go. Each family emoji is 7 code points, so the
    // second would be split and only the first stays. Line breaks and invalid bytes are removed.
    const std::pair<std::string, std::string> cases[] = {
        {"Mina", "Mina"},
        {"Bartholomew1", "Bartholomew1"},
        {"Bartholomew Maximilian", "Bartholomew\u2026"},
        {"Bartholomewe\u0301 Maximilian", "Bartholomew\u2026"},
        {"علي عليّ عليّ", "علي عليّ عل\u2026"},
        {"پرستو سادات حسینی", "پرستو سادات\u2026"},
        {"👨‍👩‍👧‍👦👨‍👩‍👧‍👦", "👨‍👩‍👧‍👦\u2026"},
        {"Ann\nMarie", "AnnMarie"},
        {"\xff", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(PlateName(name), shown) << name;
}

}  // namespace
}  // namespace pellamora
