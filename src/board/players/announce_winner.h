#pragma once

namespace pellamora {

class Player;

/// Sets off the confetti and opens the game-over popup, as soon as no other popup is in its way.
void AnnounceWinner(const Player& winner);

}  // namespace pellamora
