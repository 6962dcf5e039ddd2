#pragma once

// What the publisher adds to the game's scenes.

#include "core/prelude.h"

namespace pellamora {

class HomeScreen;

namespace publisher {

/// The services that live from the home scene on, its exit panel, and the slots that wait for the consent.
void AddToHome(Scene& scene, HomeScreen& home);
/// The leave panel of a match, and its slot.
void AddLeavePanel(Scene& scene);

void RegisterTemplates();

}  // namespace publisher
}  // namespace pellamora
