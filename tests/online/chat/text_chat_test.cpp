// The text chat of the event-driven match, against a scripted player who chats too.
#include "../match/scripted_room.h"
#include "core/locator.h"
#include "online/chat/chat_hud.h"
#include "online/chat/text_chat_service.h"
#include "online/match/room_board.h"
#include "rooms/client/chat_client.h"
#include "support/app/online_match.h"

namespace pellamora {
namespace {

using namespace testing_support;
using rooms::List;
using enum NetworkEvent;

/// A chat connection of a scripted player, which keeps what it hears.
struct Chatter : rooms::ChatListener {
    // Hands itself to the client as the listener, so a Chatter has to stay where it was built;
    // StartAsGuest constructs it in place with emplace.
    explicit Chatter(rooms::Client& room) : client(room, *this) {}
    // Subscribing has to wait for the connection, so it is done from this callback.
    void OnChatConnected() override { client.Subscribe("den"); }
    // One call may carry several lines, and each is kept as a separate entry in the order
    // received.
    void OnChannelMessages(const std::string&, const std::vector<rooms::ChatLine>& lines) override {
        for (const rooms::ChatLine& line : lines) heard.push_back(line.sender + ": " + line.text);
    }
    void OnUserSubscribed(const std::string&, const std::string& user) override { arrivals.push_back(user); }
    void OnUserUnsubscribed(const std::string&, const std::string& user) override {
        departures.push_back(user);
    }
    void OnPrivateMessage(const std::string& sender, const std::string& text, const std::string&) override {
        whispers.push_back(sender + ": " + text);
    }

    rooms::ChatClient client;
    std::vector<std::string> heard, arrivals, departures, whispers;
};

// EventDrivenAssets comes first among the bases, so it is fully constructed by the time
// ScriptedRoom receives the flags.
class TextChat : private EventDrivenAssets, public ScriptedRoom {
protected:
    TextChat() : ScriptedRoom({.moreFlags = Flags()}) {}

    /// The app is player 2 of 2, under a scripted coordinator who chats as P1.
    void StartAsGuest(const std::function<void()>& before = [] {}) {
        Gather(2, 2);
        chatter.emplace(Actor(1).client);
        chatter->client.Connect("P1");
        // Gives the scripted player time to connect and subscribe before the caller's step
        // publishes anything.
        Talk(0.5);
        // Runs before the match is started, so that a test can put messages into the channel ahead
        // of the app's own chat.
        before();
        PressStart();
        app.WaitFor("screen", "Transition");
        Settle();
        Actor(1).Raise(SPAWN_PLAYER);
        rooms::Client& client = Actor(1).client;
        // The avatar and the display below refer to the piece by this id, so the piece has to be
        // created first.
        const int piece = client.CreateObject("Player", {1, false})->id;
        client.CreateObject("PlayerCamera", {});
        client.CreateObject("JungleTheme/Red", {piece, 0.0f, 1.0f});
        client.CreateObject("PlayerHud", {piece});
        Actor(1).Raise(ON_PLAYER_SPAWN, List{1});
        Actor(1).Raise(GAME_START);
        app.WaitFor("screen", nullptr);
        // Time for the app's chat to connect and receive what was said earlier.
        Talk(1);
    }

    /// Both sides' chat clients run with the app's frames.
    void Talk(double seconds) {
        // Rounding decides the number of steps: 0.5 takes five, but ten times 0.1 adds up to just
        // under 1, so Talk(1) takes eleven. The chatter must already exist, as it is used
        // unchecked.
        for (double t = 0; t < seconds; t += 0.1) {
            app.Step(0.1);
            chatter->client.Service();
        }
    }

    static ChatHud& OurChat() {
        for (ChatHud* chat : Scenes().FindComponents<ChatHud>()) {
            // Several displays may carry a chat, and the one whose container is active in the
            // hierarchy is taken as ours. Throwing makes a missing chat fail the test with a
            // message instead of returning a dangling reference.
            if (chat->chatContainer->IsActiveInHierarchy()) return *chat;
        }
        throw std::runtime_error("no chat of our own");
    }

    std::optional<Chatter> chatter;
};

TEST_F(TextChat, OnlyOurOwnDisplayChatsAndEveryMessageOfABatchIsShown) {
    // Said before we were listening, so they reach us together with the subscription.
    StartAsGuest([&] {
        chatter->client.Publish("den", "hi <b>Ann</b>");
        chatter->client.Publish("den", EmojiMessage(3));
    });
    // Two players have a display by now, but only one may offer the control.
    EXPECT_EQ(std::ranges::count(app.ControlIds(), "TextChat"), 1);

    const Text& log = *OurChat().messageDisplayText;
    EXPECT_EQ(log.text, "P1 - hi <b>Ann</b>\nP1 - <sprite index=3>");
    // Twelve sprites cover the indexes 0 to 11; the last of them is sent below.
    EXPECT_EQ(log.inlineSprites.size(), 12);

    app.Tap("TextChat");
    app.Tap("ChatText");
    app.Do("type well played");
    app.Tap("Send");
    app.Tap("ChatEmoji");
    app.Tap("ChatEmoji:11");
    Talk(0.5);
    // The sender hears its own messages too, so the list holds both sides in the order of sending.
    EXPECT_EQ(chatter->heard, (std::vector<std::string>{"P1: hi <b>Ann</b>", "P1: <sprite index=3>",
                                                        "Ann: well played", "Ann: <sprite index=11>"}));
    EXPECT_EQ(OurChat().messageInputField->Value(), "");

    // The piece is the only handle a display has on its player.
    OurChat().SendPrivateMessage(*PieceOf(1), "just you");
    Talk(0.5);
    EXPECT_EQ(chatter->whispers, std::vector<std::string>{"Ann: just you"});
    // Still the four public messages: the private one did not also go to the channel.
    EXPECT_EQ(chatter->heard.size(), 4);
}

TEST_F(TextChat, ANameIsNeverReadAsATagAndANewConnectionReplacesTheOld) {
    StartAsGuest();
    // The new name is itself a sprite tag and takes effect with the next Connect. Ann therefore
    // arrives once and departs once, which shows that the old connection was closed and not left
    // beside the new one.
    RoomClient().SetNickname("<sprite index=1>");
    Locator::TextChatService->Connect();
    Talk(1);
    EXPECT_EQ(std::ranges::count(chatter->arrivals, "Ann"), 1);
    EXPECT_EQ(chatter->departures, std::vector<std::string>{"Ann"});

    Locator::TextChatService->SendPublicMessage("hello");
    Talk(0.5);
    const std::string& shown = OurChat().messageDisplayText->text;
    EXPECT_EQ(shown.find("<sprite"), std::string::npos) << shown;
    // The rest of the name is still there, so the tag was broken up at its start and the name was
    // not simply dropped.
    EXPECT_NE(shown.find("index=1> - hello"), std::string::npos) << shown;
}

}  // namespace
}  // namespace pellamora
