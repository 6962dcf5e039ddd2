#pragma once

#include "ui/kit/widgets.h"

namespace pellamora {

/// The templates of the lobbies' screens and of the connection popups.
void RegisterLobbyViews();

namespace lobby {

void BuildCreateOrJoin(GameObject& root);
void BuildJoinRoom(GameObject& root);
void BuildPlayWithFriends(GameObject& root);
void BuildOnline(GameObject& root);
void BuildBotMatch(GameObject& root);
void BuildSearching(GameObject& root);
void RegisterConnectionPopups();

/// Four pawns that hop in turn: the sign of every wait. About 400 x 120.
GameObject& HoppingPawns(GameObject& parent, Vec2 anchor, Vec2 offset);
/// The globe under a roving magnifying glass. About 380 x 380.
GameObject& SearchedGlobe(GameObject& parent, Vec2 anchor, Vec2 offset);
/// A dialog with a picture over a message, and room below for buttons or pawns. Returns its panel.
GameObject& Notice(GameObject& root, std::string title, const kit::Hue& hue, std::string_view picture,
                   std::string message, Sorting sorting = {layer::Popup});
/// Where a button of a Notice goes.
Transform NoticeButton(float x, float width);
/// A player's plate in the colour of seat `index`, with a portrait. It begins hidden; returns its text.
Text& SeatLine(GameObject& parent, int index, const Transform& place, float textMargin);
/// Gives a button the usual sound.
Button& Clicking(Button& button);

}  // namespace lobby
}  // namespace pellamora
