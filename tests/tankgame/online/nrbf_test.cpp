/*
 * Holds the writer and reader of serialised tank and counter lists to stored streams, byte for
 * byte in one direction and value for value in the other. Further tests patch a good stream to
 * find out which variations the reader takes and which it refuses. Both sides report a refusal as
 * an empty result, and the writer must refuse whatever exceeds the reader's limits. The text
 * encoding that carries the streams is tested at the end.
 */
#include "tankgame/online/nrbf.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tankgame/online/base64.h"
#include "tankgame/online/nrbf_streams.h"

namespace pellamora::Brastow {
namespace {

using namespace std::string_literals;

// Chosen for the string records: red1 and blue1 share a text, which can be written once and then
// referred to. The 200 bytes of blue2 need a length prefix of two bytes, because each prefix byte
// holds seven bits.
const std::vector<PlayerData> kTanks{{"red1", "r1_b40_y27_g14_", true},
                                     {"red2", "", false},
                                     {"red3", "", true},
                                     {"blue1", "r1_b40_y27_g14_", true},
                                     {"blue2", std::string(200, 'x'), true}};

// Changes the first occurrence only. If from is missing, replace throws, so a patch that no longer
// fits the stream fails the test instead of leaving the stream as it was.
std::string Replaced(std::string stream, const std::string& from, const std::string& to) {
    return stream.replace(stream.find(from), from.size(), to);
}

std::string Decoded(const char* base64) {
    return FromBase64(base64).value();
}

// Sixteen tanks, four of each colour in the order red, blue, yellow, green, with no square set.
std::vector<PlayerData> TanksAtTheStartOfFour() {
    std::vector<PlayerData> tanks;
    for (const char* colour : {"red", "blue", "yellow", "green"}) {
        for (int number = 1; number <= 4; ++number)
            tanks.push_back({fmt::format("{}Character{}", colour, number), "", true});
    }
    return tanks;
}

// Blue and green sit this game out. The steps in a name lie 13 apart on a round of 52: red's 9 is
// blue's 9 - 13 + 52 = 48. The first two tanks share a square and so repeat a text.
const std::vector<PlayerData> kTanksInTheMiddleOfTwo{{"redCharacter1", "r9_b48_y35_g22_", true},
                                                     {"redCharacter2", "r9_b48_y35_g22_", true},
                                                     {"redCharacter3", "", true},
                                                     {"redCharacter4", "r57_b_y_g_", true},
                                                     {"blueCharacter1", "", false},
                                                     {"blueCharacter2", "", false},
                                                     {"blueCharacter3", "", false},
                                                     {"blueCharacter4", "", false},
                                                     {"yellowCharacter1", "r35_b22_y9_g48_", true},
                                                     {"yellowCharacter2", "r_b_y54_g_", true},
                                                     {"yellowCharacter3", "", true},
                                                     {"yellowCharacter4", "", true},
                                                     {"greenCharacter1", "", false},
                                                     {"greenCharacter2", "", false},
                                                     {"greenCharacter3", "", false},
                                                     {"greenCharacter4", "", false}};

const std::vector<PlayerData> kFiveTanks{{"redCharacter1", "r1_b40_y27_g14_", true},
                                         {"redCharacter2", "", false},
                                         {"redCharacter3", "", true},
                                         {"blueCharacter1", "r1_b40_y27_g14_", true},
                                         {"blueCharacter2", "r14_b1_y40_g27_", true}};

const std::vector<PlayerData> kFourTanksOfAGameOfTwo{{"redCharacter1", "r1_b40_y27_g14_", true},
                                                     {"redCharacter2", "", true},
                                                     {"yellowCharacter1", "r_b_y57_g_", false},
                                                     {"yellowCharacter2", "", false}};

TEST(Nrbf, WritesTheSerialisersBytesAndReadsThemBack) {
    const struct {
        const char* stream;
        std::vector<PlayerData> tanks;
    } tankLists[]{{streams::kTanksAtTheStartOfFour, TanksAtTheStartOfFour()},
                  {streams::kTanksInTheMiddleOfTwo, kTanksInTheMiddleOfTwo},
                  {streams::kFiveTanksWithRoomForEight, kFiveTanks},
                  {streams::kFourTanksOfAGameOfTwo, kFourTanksOfAGameOfTwo}};
    for (const auto& [stream, tanks] : tankLists) {
        // Comparing whole streams also pins down the spare slots and the padding, which a mere
        // round trip would not show.
        EXPECT_EQ(nrbf::Write(tanks), Decoded(stream)) << tanks.size() << " tanks";
        EXPECT_EQ(nrbf::ReadTanks(Decoded(stream)), tanks) << tanks.size() << " tanks";
    }

    const struct {
        const char* stream;
        std::vector<int> counters;
    } counterLists[]{
        {streams::kFourCounters, {3, 3, 3, 3}}, {streams::kTwoCounters, {3, 1}}, {streams::kNoCounters, {}}};
    for (const auto& [stream, counters] : counterLists) {
        EXPECT_EQ(nrbf::Write(counters), Decoded(stream)) << testing::PrintToString(counters);
        EXPECT_EQ(nrbf::ReadNumbers(Decoded(stream)), counters) << testing::PrintToString(counters);
    }
}

TEST(Nrbf, ReadsWhatElseTheSerialiserMayWrite) {
    // Only reading is checked here, since the same values can be serialised in more than one way.
    // A list may have far more slots than items, and its size decides how many come back.
    EXPECT_EQ(nrbf::ReadTanks(Decoded(streams::kTanksInTheMiddleOfTwoRefilled)), kTanksInTheMiddleOfTwo);
    EXPECT_EQ(nrbf::ReadTanks(Decoded(streams::kOneTankWithRoomFor256)),
              (std::vector<PlayerData>{{"redCharacter1", "r1_b40_y27_g14_", true}}));
    EXPECT_EQ(nrbf::ReadTanks(Decoded(streams::kNoTankWithRoomFor256)), std::vector<PlayerData>());
    EXPECT_EQ(nrbf::ReadNumbers(Decoded(streams::kThreeCountersAfterARemoval)), (std::vector{3, 2, 1}));
    EXPECT_EQ(nrbf::ReadNumbers(Decoded(streams::kOneCounterWithRoomFor256)), std::vector{2});

    // Our first version's name for the counters' type, without the library.
    const auto named = [](std::string_view name) {
        // One byte can give a length of up to 127. The full type name takes 126, so this form
        // still fits. The prefix has to change together with the name, or the reader would take
        // the wrong number of bytes.
        return static_cast<char>(name.size()) + std::string(name);
    };
    const std::string bare =
        Replaced(Decoded(streams::kTwoCounters),
                 named("System.Collections.Generic.List`1[[System.Int32, mscorlib, "
                       "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]"),
                 named("System.Collections.Generic.List`1[[System.Int32]]"));
    EXPECT_EQ(nrbf::ReadNumbers(bare), (std::vector{3, 1}));
}

TEST(Nrbf, WritesNothingThatItsReaderRefuses) {
    // The most the reader takes: every slot full, every string its own and as long as it may be.
    std::vector<PlayerData> most;
    for (int i = 0; i < nrbf::kMaxItems; ++i) {
        // The number makes every text different, so none can be replaced by a reference to an
        // earlier one. Its three digits are taken off the filler, which keeps each text exactly at
        // the limit.
        const std::string tail = fmt::format("{:03}", i);
        most.push_back({std::string(nrbf::kMaxTextBytes - 3, 'n') + tail,
                        std::string(nrbf::kMaxTextBytes - 3, 'b') + tail, i % 2 == 0});
    }
    EXPECT_EQ(nrbf::ReadTanks(nrbf::Write(most).value()), most);
    const std::vector<int> counters(nrbf::kMaxItems, 3);
    EXPECT_EQ(nrbf::ReadNumbers(nrbf::Write(counters).value()), counters);

    // From here on each list breaks one limit by one: an item too many, or a text one byte too
    // long.
    std::vector<PlayerData> tooMany = most;
    tooMany.push_back({"redCharacter1", "", true});
    std::vector<PlayerData> tooLong = kFiveTanks;
    tooLong[2].playerBlock.assign(nrbf::kMaxTextBytes + 1, 'b');
    EXPECT_FALSE(nrbf::Write(tooMany));
    EXPECT_FALSE(nrbf::Write(tooLong));
    EXPECT_FALSE(nrbf::Write(std::vector<int>(nrbf::kMaxItems + 1)));
}

TEST(Nrbf, WritesTheRecordsOfTheFormatIntoAPaddedBuffer) {
    // The escapes are octal unless marked x, and the s suffix keeps the zero bytes. After the
    // header comes the list as object 1, with a reference to array 2, size 2 and version 2. The
    // array has four slots of 32-bit numbers: 3, -1 and two unused zeros. The byte 11, written
    // \13, ends the stream.
    std::string expected =
        "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"
        "\4\1\0\0\0\x7eSystem.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]\3\0\0\0\6_items\5_size\10_version"
        "\7\0\0\10\10\10\11\2\0\0\0\2\0\0\0\2\0\0\0"
        "\17\2\0\0\0\4\0\0\0\10\3\0\0\0\xff\xff\xff\xff\0\0\0\0\0\0\0\0\13"s;
    // Fills up with zeros behind the end record. The reader has to accept these bytes as well.
    expected.resize(256);
    EXPECT_EQ(nrbf::Write(std::vector{3, -1}), expected);
    EXPECT_EQ(nrbf::ReadNumbers(expected), (std::vector{3, -1}));
}

TEST(Nrbf, TanksComeBackThroughStringReferencesAndEveryFormOfNulls) {
    const std::string stream = nrbf::Write(kTanks).value();
    EXPECT_EQ(stream.size(), 1024);
    // Five tanks in eight slots leave three nulls. They may come as record 14 with a four-byte
    // count, record 13 with a one-byte count, single records 10, or a mixture: \12\15\2 is one
    // null and then two. The forms differ in length, so the reader cannot rely on fixed offsets.
    for (const std::string& threeNulls : {"\16\3\0\0\0"s, "\15\3"s, "\12\15\2"s, "\12\12\12"s}) {
        EXPECT_EQ(nrbf::ReadTanks(Replaced(stream, "\15\3"s, threeNulls)), kTanks);
    }
}

TEST(Nrbf, RefusesOtherTypesBrokenBoundsAndEveryCutStream) {
    const std::string stream = nrbf::Write(kTanks).value();
    // Except for the last, every patch keeps the stream's length, so the bytes behind it stay in
    // place. The \n before playerName is its length, 10. The vast array claims 0x7f000000 slots,
    // and the reference points to object 63. The last patch turns the length 4 into 2147483647:
    // four bytes of seven set bits, then 7 shifted by 28.
    const std::pair<std::string, std::string> kDamage[]{
        {"\22Brastow.PlayerData\3"s, "\22Brastow.Detonators\3"s},
        {"\nplayerName\13playerBlock"s, "\13playerBlock\nplayerName"s},  // Another order of fields.
        {"\4\1\0\0\0w"s, "\2\1\0\0\0w"s},                                // A list without member types.
        {"\15\3"s, "\15\4"s},                                            // More nulls than slots.
        {"\1\0\0\0\10\0\0\0\4"s, "\1\0\0\0\0\0\0\x7f\4"s},               // A vast array.
        {"\5\0\0\0\5\0\0\0\7"s, "\6\0\0\0\5\0\0\0\7"s},                  // A size that takes in a null.
        {"\11\4\0\0\0"s, "\11\77\0\0\0"s},                               // A reference to nothing.
        {"\4red1"s, "\xff\xff\xff\xff\7red1"s}};
    for (const auto& [from, to] : kDamage)
        EXPECT_FALSE(nrbf::ReadTanks(Replaced(stream, from, to))) << testing::PrintToString(to);

    // The last byte 11 is the end record, as only zeros follow it. The longest cut stops just
    // before it, so the reader must insist on that record even when all the items are there.
    for (std::size_t length = 0; length <= stream.rfind('\13'); ++length)
        ASSERT_FALSE(nrbf::ReadTanks(stream.substr(0, length)));
    // Each reader also refuses the other kind of list, however well formed.
    EXPECT_FALSE(nrbf::ReadNumbers(stream));
    EXPECT_FALSE(nrbf::ReadTanks(nrbf::Write(std::vector{1}).value()));
}

TEST(Base64, IsTheStandardOneAndStrict) {
    // One, two and three bytes cover two, one and no padding signs. The bytes fb ff 00 split into
    // 62, 63, 60 and 0, which brings in both + and /, and their final zero must survive.
    for (const auto& [bytes, text] :
         {std::pair{""s, ""}, {"f"s, "Zg=="}, {"fo"s, "Zm8="}, {"\xfb\xff\0"s, "+/8A"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding missing, too much padding, text after the padding, and a line break at the
    // end.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm8\n"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace pellamora::Brastow
