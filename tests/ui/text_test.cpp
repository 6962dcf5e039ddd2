#include "core/app_settings.h"
#include "engine/storage/assets.h"
#include "support/engine/engine_test.h"
#include "ui/kit/widgets.h"
#include "ui/text/localization.h"

namespace pellamora {
namespace {

using LocalizationTest = testing_support::EngineTest;

TEST_F(LocalizationTest, TheSystemsLanguageIsUsedFromTheFirstLookup) {
    setenv("LC_ALL", "fa_IR.UTF-8", 1);
    const LocalizationMain& texts = NewObject().Add<LocalizationMain>();
    EXPECT_EQ(texts.GetString("Player"), "بازیکن");
    EXPECT_EQ(texts.GetString("No such key"), "");

    GameObject& page = NewObject();
    const auto label = [&](HorizontalAlign align) {
        return kit::Label(page, "", {}, kit::Ink(40, align)).style.align;
    };
    EXPECT_EQ(label(HorizontalAlign::Left), HorizontalAlign::Right);
    EXPECT_EQ(label(HorizontalAlign::Centre), HorizontalAlign::Centre);
    Launch().language = "en";
    EXPECT_EQ(label(HorizontalAlign::Left), HorizontalAlign::Left);
}

TEST_F(LocalizationTest, AnEntryThatLacksALanguageIsRefused) {
    const DataNode file =
        DataNode::Parse("Hello = { es = 'Hola', pt = 'Olá', ru = 'Привет', ar = 'مرحبا' }", "texts.toml");
    EXPECT_THAT([&] { StringTable().Add(file, kLocales.front()); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("texts.toml: Hello.fa")));
}

}  // namespace
}  // namespace pellamora
