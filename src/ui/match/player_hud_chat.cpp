// The chat of a friends' room, on the player panels. Every panel of every client hears each event, and the
// one panel that it names shows the bubble.
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "core/main_object.h"
#include "engine/animation/tween.h"
#include "engine/storage/assets.h"
#include "engine/ui/button.h"
#include "online/match/room_board.h"
#include "online/service/board_rooms.h"
#include "online/service/network_event.h"
#include "online/service/room_client.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/kit/place.h"
#include "ui/match/chat_messages.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

// A phrase bubble's growth of 0.2 s counts towards this time, since the wait begins with that
// tween; an emoji's wait begins only after its flight.
constexpr double kFullSizeSeconds = 1.5;
// Both the length of the shrinking tween and the wait before the bubble is destroyed, so the two
// end together.
constexpr float kShrinkSeconds = 1;
// The flight adds direction * step in each frame, so it covers exactly the way to the target only
// while this is 1.
constexpr double kFlightSeconds = 1;

bool IsFriendsRoom() {
    return Locator::GameSettings->GameMode == GameMode::PLAY_WITH_FRIENDS;
}

// Lists the panels in the order of PlayerList, leaving out pieces without one. OnEvent relies on
// every panel getting the same order, since the first one has a duty of its own.
std::vector<PlayerHud*> AllPanels() {
    std::vector<PlayerHud*> panels;
    for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
        if (piece && piece->PlayerHud) panels.push_back(piece->PlayerHud.Get());
    }
    return panels;
}

}  // namespace

void PlayerHud::OnCreate() {
    ListenTo(RoomClient());
}

int PlayerHud::PieceId() const {
    // The fallback 0 is also a real seat index, so OnEvent tests Player before it trusts this id.
    return Player ? Player->PlayerData.PlayerId : 0;
}

void PlayerHud::SetUpChat() {
    // Filled before the early return below, so the pictures are there whether or not the chat is
    // in use. emplace keeps an existing entry, so a repeated name changes nothing.
    for (const std::string& name : assets::List("art/emoji", ".svg")) {
        spriteDictionary.emplace(name, Sprite("emoji/" + name));
    }
    showChatPanel(false);
    textChatBtn->SetActive(false);
    emojiChatBtn->SetActive(false);
    // The event-driven match has a text chat of its own.
    if (!IsFriendsRoom() || !IsInRoom() || UsesEventDrivenMatch()) return;
    // Compares actors, not pieces: the panel whose piece belongs to this client gets the phrase
    // button, the others get the emoji button.
    const bool isOwn = Locator::PlayerService->ActorOf(PieceId()) == RoomClient().LocalActorNumber();
    textChatBtn->SetActive(isOwn);
    emojiChatBtn->SetActive(!isOwn);
    // Names the target in the button's id, so the panel of piece 2 gets "Throw:2".
    emojiChatBtn->Get<Button>()->id = fmt::format("Throw:{}", PieceId());
}

void PlayerHud::PlaceChat() {
    // ThrowEmoji looks its target up here by piece id; until a panel has registered, emoji aimed
    // at it are ignored.
    if (IsInRoom()) Locator::PlayerService->EmojiPlaceHolderDictionary[PieceId()] = emojiPlaceHolder;
    const Vec2 at = container->transform.anchorMin;
    const bool isTop = at.y == 1;
    // The buttons and bubbles sit beyond the name, on the side of the board; the lists open above or below.
    for (GameObject* part : {textChatBtn.Get(), emojiChatBtn.Get(), chattingContainer.Get()}) {
        Transform& place = part->transform;
        // Mirrors in place, so an x of 40 becomes -40 and a second call would turn it back. The
        // container must already be pinned to its corner, as its anchor decides the side.
        if (at.x == 1) place.position.x *= -1;
        if (isTop) {
            place.anchorMin = place.anchorMax = kit::kBottom;
            place.position.y *= -1;
        }
    }
    for (GameObject* list : {chatPanel.Get(), emojiPanel.Get()}) {
        Transform& place = list->transform;
        place.pivot = at;
        // For a container at (1, 1) the pivot is (1, 1) and the anchor (1, 0), with y -150, so the
        // list hangs below. At (0, 0) the anchor is (0, 1) with y 150, and the list rises above.
        place.anchorMin = place.anchorMax = {at.x, 1 - at.y};
        place.position = Vec3(0, isTop ? -150.0f : 150.0f, 0);
    }
}

void PlayerHud::showChatPanel(bool show) {
    if (show) {
        // The call with false hides both lists of a panel and goes no deeper. It reaches this
        // panel too, so its own list may be switched on only afterwards.
        for (PlayerHud* panel : AllPanels()) panel->showChatPanel(false);
    }
    chatPanel->SetActive(show);
    emojiPanel->SetActive(false);
}

void PlayerHud::showEmojiPanel(bool show) {
    if (show) {
        for (PlayerHud* panel : AllPanels()) panel->showChatPanel(false);
    }
    emojiPanel->SetActive(show);
    chatPanel->SetActive(false);
}

void PlayerHud::showChatBox(const std::string& phrase) {
    showChatPanel(false);
    InitFlurry::LogFlurry("Chat Shared", "Text", phrase);
    // No bubble is drawn here: the event comes back to this client as well, and OnEvent shows it
    // as on every other one.
    RoomClient().RaiseEvent(CodeOf(NetworkEvent::ON_SEND_TEXT), WritePhrase({PieceId(), phrase}),
                            rooms::Receivers::All);
}

void PlayerHud::showEmojiBox(const std::string& sprite) {
    showEmojiPanel(false);
    InitFlurry::LogFlurry("Chat Shared", "Emoji", sprite);
    // Mixes two kinds of number: the sender is an actor number, the target a piece id.
    const ThrownEmoji emoji{RoomClient().LocalActorNumber(), PieceId(), sprite};
    RoomClient().RaiseEvent(CodeOf(NetworkEvent::ON_SEND_EMOJI), WriteEmoji(emoji), rooms::Receivers::All);
}

void PlayerHud::OnEvent(const rooms::Event& event) {
    const bool isPhrase = event.code == CodeOf(NetworkEvent::ON_SEND_TEXT);
    if ((!isPhrase && event.code != CodeOf(NetworkEvent::ON_SEND_EMOJI)) || !Player) return;
    // The panel that it names answers for it; the first panel for what names none.
    const int* named = event.content.At<int>(0);
    const std::vector<PlayerHud*> panels = AllPanels();
    // The first value of a phrase is a piece id, while that of an emoji is the sender's actor
    // number, so each is compared with its own kind.
    const auto answers = std::ranges::find_if(panels, [&](const PlayerHud* panel) {
        return named &&
               *named == (isPhrase ? panel->PieceId() : Locator::PlayerService->ActorOf(panel->PieceId()));
    });
    // If four panels find no match, the last three return and the first goes on, so that a refusal
    // is logged once and not four times.
    if (answers == panels.end() ? panels.empty() || panels.front() != this : *answers != this) return;
    isPhrase ? ShowPhrase(event) : ThrowEmoji(event);
}

void PlayerHud::ShowPhrase(const rooms::Event& event) {
    const Checked<Phrase> phrase = ReadPhrase(event, Locator::PlayerService->ActorOf(PieceId()));
    // The second test catches the first panel when it answers for an event that names another
    // piece.
    if (!phrase.value || phrase.value->playerId != PieceId()) {
        return LogIgnored("a phrase", event.sender, phrase.value ? "it names nobody here" : phrase.refusal);
    }
    StartRoutine(SendingChatToAll(phrase.value->text));
}

void PlayerHud::ThrowEmoji(const rooms::Event& event) {
    const Checked<ThrownEmoji> emoji = ReadEmoji(event);
    if (!emoji.value) return LogIgnored("an emoji", event.sender, emoji.refusal);
    if (Locator::PlayerService->ActorOf(PieceId()) != emoji.value->senderActor) {
        return LogIgnored("an emoji", event.sender, "it names nobody here");
    }
    const auto target = Locator::PlayerService->EmojiPlaceHolderDictionary.find(emoji.value->targetId);
    if (target == Locator::PlayerService->EmojiPlaceHolderDictionary.end() || !target->second) {
        return LogIgnored("an emoji", event.sender, "it is aimed at nobody");
    }
    // This check is what lets SendingEmojiToAll call at() without an exception for an unknown
    // name.
    if (!spriteDictionary.contains(emoji.value->sprite)) {
        return LogIgnored("an emoji", event.sender, "there is no such emoji");
    }
    StartRoutine(SendingEmojiToAll(target->second, emoji.value->sprite));
}

// Takes the text by value, because the routine lives on after the caller's phrase is gone.
Routine PlayerHud::SendingChatToAll(std::string str) {
    GameObject& bubble = Templates().Instantiate(chatBox, chattingContainer.Get());
    bubble.SetActive(true);
    bubble.GetInChildren<Text>()->text = std::move(str);
    bubble.transform.scale = Vec2(0.25f);
    Transform& tail = bubble.Find("match/bubble_tail")->transform;
    // With the tail at x -60 the bubble moves 120 to the left and the tail flips to 60, so at full
    // size the tail stays where it was. The shift must read the tail's x before the sign changes.
    if (bubble.Position().x > 0) {
        // On a right-hand panel the bubble opens to the left, so that a long phrase stays on the screen.
        bubble.transform.position.x += 2 * tail.position.x;
        tail.position.x *= -1;
        tail.scale.x = -1;
    }
    // PlaceChat moves this anchor to the bottom for panels at the top, so it must have run before.
    if (chattingContainer->transform.anchorMin.y == 0) {
        // Below a panel at the top, the tail points up at it.
        tail.anchorMin = tail.anchorMax = kit::kTop;
        tail.position.y *= -1;
        tail.scale.y = -1;
    }
    Tweens().ScaleTo(bubble, Vec2(1), 0.2f, Ease::OutBack);
    co_await tweencomp(bubble);
}

Routine PlayerHud::SendingEmojiToAll(Handle<GameObject> target, std::string str) {
    Handle<GameObject> bubble = Templates().Instantiate(emojiBox, chattingContainer.Get());
    bubble->SetActive(true);
    bubble->SetPosition(emojiPlaceHolder->Position());
    bubble->transform.scale = Vec2(0.1f);
    Image& picture = *bubble->GetInChildren<Image>();
    picture.SetEnabled(true);
    picture.sprite = spriteDictionary.at(str);
    // It grows on the way, so that it arrives at full size.
    Tweens().ScaleTo(*bubble, Vec2(1), static_cast<float>(kFlightSeconds), Ease::OutQuad);

    const Vec3 direction = target->Position() - emojiPlaceHolder->Position();
    // Each step is a share of the whole way: over 300 units, a frame of 0.02 s adds 6. The loop
    // also ends if the bubble is destroyed in flight.
    for (double flown = 0; flown < kFlightSeconds && bubble;) {
        const double step = Time().Delta();
        flown += step;
        bubble->SetPosition(bubble->Position() + direction * static_cast<float>(step));
        co_await NextFrame();
    }
    if (bubble) co_await tweencompEmoji(bubble);
}

Routine PlayerHud::tweencomp(Handle<GameObject> bubble) {
    co_await WaitSeconds(kFullSizeSeconds);
    // The bubble can be destroyed during the wait, so the handle is tested again before it is
    // used.
    if (!bubble) co_return;
    Log("tweencomp");
    Tweens().ScaleTo(*bubble, Vec2(0), kShrinkSeconds, Ease::InBack);
    // Started on its own rather than awaited, so this routine ends as the shrinking begins.
    StartRoutine(tweencomp2(bubble));
}

Routine PlayerHud::tweencomp2(Handle<GameObject> bubble) {
    co_await WaitSeconds(kShrinkSeconds);
    Log("tweencomp2");
    if (bubble) bubble->Destroy();
}

Routine PlayerHud::tweencompEmoji(Handle<GameObject> bubble) {
    co_await WaitSeconds(kFullSizeSeconds);
    if (!bubble) co_return;
    Tweens().ScaleTo(*bubble, Vec2(0), kShrinkSeconds, Ease::InBack);
    co_await tweencomp2Emoji(bubble);
}

Routine PlayerHud::tweencomp2Emoji(Handle<GameObject> bubble) {
    co_await WaitSeconds(kShrinkSeconds);
    if (bubble) bubble->Destroy();
}

}  // namespace pellamora
