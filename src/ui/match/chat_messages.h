// The two chat events of a room's panels, and the checks that they pass before a bubble shows.
#pragma once

#include <string>

#include "online/match/match_messages.h"
#include "rooms/client/room.h"

namespace pellamora {

/// A phrase from a player's own panel.
struct Phrase {
    int playerId = 0;
    std::string text;
};

/// An emoji thrown from one panel to another.
struct ThrownEmoji {
    int senderActor = 0;
    int targetId = 0;
    std::string sprite;
};

/// Longer is not one of ours in any language.
inline constexpr std::size_t kMaxPhraseBytes = 160;

rooms::Value WritePhrase(const Phrase& phrase);
rooms::Value WriteEmoji(const ThrownEmoji& emoji);

/// `actorOf` gives the actor number of a player id; a phrase counts only from the player it names.
Checked<Phrase> ReadPhrase(const rooms::Event& event, int actorOfNamedPlayer);
/// An emoji counts only from the actor it names.
Checked<ThrownEmoji> ReadEmoji(const rooms::Event& event);

}  // namespace pellamora
