#include "tankgame/online/nrbf.h"

#include <gmock/gmock.h>

#include "tankgame/online/base64.h"

namespace pellamora::Brastow {
namespace {

using namespace std::string_literals;

const std::vector<PlayerData> kTanks{{"red1", "r1_b40_y27_g14_", true},
                                     {"red2", "", false},
                                     {"red3", "", true},
                                     {"blue1", "r1_b40_y27_g14_", true},
                                     {"blue2", std::string(200, 'x'), true}};

std::string Replaced(std::string stream, const std::string& from, const std::string& to) {
    return stream.replace(stream.find(from), from.size(), to);
}

TEST(Nrbf, WritesTheRecordsOfTheFormatIntoAPaddedBuffer) {
    std::string expected =
        "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"
        "\4\1\0\0\0\x31System.Collections.Generic.List`1[[System.Int32]]\3\0\0\0\6_items\5_size\10_version"
        "\7\0\0\10\10\10\11\2\0\0\0\2\0\0\0\2\0\0\0"
        "\17\2\0\0\0\4\0\0\0\10\3\0\0\0\xff\xff\xff\xff\0\0\0\0\0\0\0\0\13"s;
    expected.resize(256);
    EXPECT_EQ(nrbf::Write(std::vector{3, -1}), expected);
    EXPECT_EQ(nrbf::ReadNumbers(expected), (std::vector{3, -1}));
}

TEST(Nrbf, TanksComeBackThroughStringReferencesAndEveryFormOfNulls) {
    const std::string stream = nrbf::Write(kTanks);
    EXPECT_EQ(stream.size(), 1024);
    for (const std::string& threeNulls : {"\16\3\0\0\0"s, "\15\3"s, "\12\15\2"s}) {
        EXPECT_EQ(nrbf::ReadTanks(Replaced(stream, "\16\3\0\0\0"s, threeNulls)), kTanks);
    }
}

TEST(Nrbf, RefusesOtherTypesBrokenBoundsAndEveryCutStream) {
    const std::string stream = nrbf::Write(kTanks);
    const std::pair<std::string, std::string> kDamage[]{
        {"\22Brastow.PlayerData\3"s, "\22Brastow.Detonators\3"s},
        {"\16\3\0\0\0"s, "\16\4\0\0\0"s},                   // More nulls than slots.
        {"\1\0\0\0\10\0\0\0\4"s, "\1\0\0\0\0\0\0\x7f\4"s},  // A vast array.
        {"\5\0\0\0\5\0\0\0\7"s, "\6\0\0\0\5\0\0\0\7"s},     // A size that takes in a null.
        {"\11\4\0\0\0"s, "\11\77\0\0\0"s},                  // A reference to nothing.
        {"\4red1"s, "\xff\xff\xff\xff\7red1"s}};
    for (const auto& [from, to] : kDamage)
        EXPECT_FALSE(nrbf::ReadTanks(Replaced(stream, from, to))) << testing::PrintToString(to);

    for (std::size_t length = 0; length <= stream.rfind('\13'); ++length)
        ASSERT_FALSE(nrbf::ReadTanks(stream.substr(0, length)));
    EXPECT_FALSE(nrbf::ReadNumbers(stream));
    EXPECT_FALSE(nrbf::ReadTanks(nrbf::Write(std::vector{1})));
}

TEST(Base64, IsTheStandardOneAndStrict) {
    for (const auto& [bytes, text] :
         {std::pair{""s, ""}, {"f"s, "Zg=="}, {"fo"s, "Zm8="}, {"\xfb\xff\0"s, "+/8A"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm8\n"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace pellamora::Brastow
