// Phrases and emoji between the panels of a friends' room.
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "scripted_room.h"
#include "ui/match/chat_messages.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

using namespace testing_support;
using enum NetworkEvent;

// Plays in the middle seat, so that the tests have one peer on either side of the app: actor 1,
// who is the master, and actor 3.
class RoomChat : public ScriptedRoom {
protected:
    /// We are actor 2 of 3.
    void SetUp() override {
        Gather(2, 3);
        PressStart();
        app.WaitFor("screen", "Transition");
        // A null screen means that the transition has gone and the board is uncovered. Waiting for
        // the transition first keeps this from passing too early.
        app.WaitFor("screen", nullptr);
        Settle();
    }

    // Looks the panel up by player id, not by position in the list. An unknown id throws, so the
    // test stops with a message instead of using a wrong panel.
    static PlayerHud& PanelOf(int id) {
        for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
            if (piece->PlayerData.PlayerId == id) return *piece->PlayerHud;
        }
        throw std::runtime_error("no such panel");
    }
    /// The bubbles at each panel, of actors 1 to 3.
    static std::vector<int> Bubbles() {
        std::vector<int> counts;
        for (int id = 1; id <= 3; ++id) counts.push_back(PanelOf(id).chattingContainer->ChildCount());
        return counts;
    }
    // Needs at least one bubble at that panel, so check Bubbles first.
    static std::string TextAt(int id) {
        return PanelOf(id).chattingContainer->Child(0).GetInChildren<Text>()->text;
    }
    static Vec3 Anchor(int id) { return PanelOf(id).emojiPlaceHolder->Position(); }
    static const rooms::Value& LastHeard(const Peer& peer, NetworkEvent code) {
        // Searches from the newest event backwards. The peer must already have heard this code,
        // since the result is used without a check.
        const auto heard =
            std::ranges::find(peer.events | std::views::reverse, CodeOf(code), &rooms::Event::code);
        return heard->content;
    }
    // Measures in the plane of the screen and leaves depth out.
    static float Distance(Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
};

TEST_F(RoomChat, APhraseShowsOnceAtItsSendersPanelOnEveryClientAndThenGoes) {
    // Our own panel talks, the others take emoji.
    EXPECT_TRUE(app.CanTap("Chat"));
    for (const char* other : {"Throw:1", "Throw:3"}) EXPECT_TRUE(app.CanTap(other));
    EXPECT_FALSE(app.CanTap("Throw:2"));

    app.Tap("Chat");
    app.Tap("Phrase:2");
    Actor(1).Raise(ON_SEND_TEXT, WritePhrase({1, "Hi!"}));
    app.Step(0.3);
    EXPECT_EQ(Bubbles(), (std::vector{1, 1, 0}));
    EXPECT_EQ(TextAt(2), "Good luck!");
    EXPECT_EQ(TextAt(1), "Hi!");
    EXPECT_EQ(app.Logged("eventname> Chat Shared parameter> Text value> Good luck!"), 1);
    // One event from us and one from actor 1. Together with the next check this shows that our tap
    // sent its phrase a single time, under our own id.
    ASSERT_EQ(Actor(3).Heard(ON_SEND_TEXT), 2);
    EXPECT_EQ(std::ranges::count(Actor(3).events, WritePhrase({2, "Good luck!"}), &rooms::Event::content), 1);

    // Two at once overlap.
    app.Tap("Chat");
    app.Tap("Phrase:1");
    // The first bubbles are now about 1.6 seconds old and our second 1.3. After 1.2 more they are
    // 2.8 and 2.5, and just the second is left; at 3.0 it has gone too. A bubble thus lasts
    // between about 2.5 and 2.8 seconds.
    app.Step(1.3);
    EXPECT_EQ(Bubbles(), (std::vector{1, 2, 0}));
    EXPECT_FALSE(PanelOf(2).chatPanel->IsActive());
    app.Step(1.2);
    EXPECT_EQ(Bubbles(), (std::vector{0, 1, 0}));
    app.Step(0.5);
    EXPECT_EQ(Bubbles(), (std::vector{0, 0, 0}));
}

TEST_F(RoomChat, AnEmojiFliesFromItsSenderToItsTargetInASecond) {
    // Both ends are read before the throw, as the fixed points against which the flight is
    // measured.
    const Vec3 from = Anchor(2);
    const Vec3 to = Anchor(3);
    app.Tap("Throw:3");
    app.Tap("Emoji:heart");
    app.Step(0.5);
    ASSERT_EQ(Bubbles(), (std::vector{0, 1, 0}));
    // The emoji stays a child of the sender's container for the whole flight, so Bubbles counts it
    // at panel 2 even when it has reached panel 3.
    GameObject& emoji = PanelOf(2).chattingContainer->Child(0);
    EXPECT_GT(Distance(emoji.Position(), from), 0.3f * Distance(to, from));
    EXPECT_EQ(emoji.GetInChildren<Image>()->sprite, PanelOf(2).spriteDictionary.at("heart"));
    // At 1.1 seconds the one-second flight is over, and the emoji must lie within 5 percent of the
    // distance from its target.
    app.Step(0.6);
    EXPECT_LT(Distance(emoji.Position(), to), 0.05f * Distance(to, from));
    EXPECT_EQ(LastHeard(Actor(1), ON_SEND_EMOJI), WriteEmoji({2, 3, "heart"}));
    EXPECT_EQ(app.Logged("parameter> Emoji value> heart"), 1);
    app.Step(2.6);
    EXPECT_EQ(Bubbles(), (std::vector{0, 0, 0}));
}

TEST_F(RoomChat, OnlyThePlayerItNamesCountsAndTextStaysPlain) {
    // In order: a phrase in another player's name, a list that is too short, a number in place of
    // the text, bare text, an empty phrase, one a byte too long, and an unknown player.
    const std::vector<rooms::Value> phrases{
        WritePhrase({3, "I am 3"}), rooms::List{1},
        rooms::List{1, 2},          "Hi!",
        WritePhrase({1, ""}),       WritePhrase({1, std::string(kMaxPhraseBytes + 1, 'a')}),
        WritePhrase({9, "nobody"})};
    // In order: another player's name as sender, a target who is not in the room, a name that is
    // no emoji, and a list without an emoji.
    const std::vector<rooms::Value> emoji{WriteEmoji({2, 3, "smile"}), WriteEmoji({1, 9, "smile"}),
                                          WriteEmoji({1, 3, "../smile"}), rooms::List{1, 3}};
    for (const rooms::Value& content : phrases) Actor(1).Raise(ON_SEND_TEXT, content);
    for (const rooms::Value& content : emoji) Actor(1).Raise(ON_SEND_EMOJI, content);
    // A good phrase sent last shows that the refused ones did not block the chat, and accounts for
    // the single bubble at panel 1.
    Actor(1).Raise(ON_SEND_TEXT, WritePhrase({1, "<b>bold</b> <sprite index=0>"}));
    app.Step(0.5);
    EXPECT_EQ(app.Logged("Ignored a phrase"), std::ssize(phrases));
    EXPECT_EQ(app.Logged("Ignored an emoji"), std::ssize(emoji));
    EXPECT_EQ(Bubbles(), (std::vector{1, 0, 0}));
    const Text& shown = *PanelOf(1).chattingContainer->Child(0).GetInChildren<Text>();
    EXPECT_EQ(shown.text, "<b>bold</b> <sprite index=0>");
    // The sprite tag must stay text as well, and not turn into a picture inside the line.
    EXPECT_TRUE(shown.inlineSprites.empty());
}

}  // namespace
}  // namespace pellamora
