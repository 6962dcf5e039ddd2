/*
 * Packs the two chat events into lists and unpacks them, refusing a list whose length, types or
 * named sender do not fit. The order of the items is the message format, so each writer must
 * change together with its reader.
 */
#include "ui/match/chat_messages.h"

namespace pellamora {

rooms::Value WritePhrase(const Phrase& phrase) {
    return rooms::List{phrase.playerId, phrase.text};
}

rooms::Value WriteEmoji(const ThrownEmoji& emoji) {
    return rooms::List{emoji.senderActor, emoji.targetId, emoji.sprite};
}

Checked<Phrase> ReadPhrase(const rooms::Event& event, int actorOfNamedPlayer) {
    const auto* list = event.content.As<rooms::List>();
    const int* id = event.content.At<int>(0);
    const auto* text = event.content.At<std::string>(1);
    // Must stay ahead of the lines below, which dereference these pointers.
    if (!list || list->size() != 2 || !id || !text) return {.refusal = "that is not a phrase"};
    if (actorOfNamedPlayer != event.sender) return {.refusal = "it names another player"};
    // Counts bytes, not letters: 160 pass and 161 are refused.
    if (text->empty() || text->size() > kMaxPhraseBytes) return {.refusal = "that is no phrase of ours"};
    return {Phrase{*id, *text}};
}

Checked<ThrownEmoji> ReadEmoji(const rooms::Event& event) {
    const auto* list = event.content.As<rooms::List>();
    const int* sender = event.content.At<int>(0);
    const int* target = event.content.At<int>(1);
    const auto* sprite = event.content.At<std::string>(2);
    if (!list || list->size() != 3 || !sender || !target || !sprite)
        return {.refusal = "that is not an emoji"};
    // The sender is an actor number already, so it needs no translation from a player id.
    if (*sender != event.sender) return {.refusal = "it names another player"};
    return {ThrownEmoji{*sender, *target, *sprite}};
}

}  // namespace pellamora
