#pragma once

namespace pellamora {

class NetworkView;
class PlayerHud;

/// The text chat on a player display of the event-driven match.
void AddChatHud(PlayerHud& hud, NetworkView& view);
/// The template of one emoji button.
void RegisterChatViews();

}  // namespace pellamora
