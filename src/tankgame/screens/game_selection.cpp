/*
 * Turns a press on the mode panel into the static choice that the gameplay scene reads. The
 * buttons go through Choose, which locks the mode buttons and records the game; local and computer
 * games then load the scene through the transition, while online ones raise an event and load
 * nothing here. The carousel keeps playerArrayIndex and currentOptionSelected in step, and slides
 * all its options by one place at a time.
 */
#include "tankgame/screens/game_selection.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/platform/platform.h"
#include "publisher/analytics/init_flurry.h"
#include "tankgame/screens/back_handlers.h"
#include "tankgame/screens/home_screen.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kAsideOpacity = 0.5f;
constexpr float kAsideScale = 0.7f;

}  // namespace

// Leaves playerCount and gameCategory as they were.
void GameSelection::InitAllVariables() {
    game.clear();
    colorString = "Blue";
    isComputer = rotateBoard = false;
    currentOptionSelected = Team::Green;
    aiColor = {Team::Green, Team::Yellow, Team::Red};
}

void GameSelection::LogEvent(const std::string& parameter) {
    // The third value joins size and category: 2 and "Local mode" give "2Player Local mode".
    InitFlurry::LogFlurry("Brastow", parameter, fmt::format("{}Player {}", playerCount, gameCategory));
}

void GameSelection::OnCreate() {
    if (!instance) instance = this;
    Platform().neverSleep = true;
}

void GameSelection::OnStart() {
    playerArrayIndex = 0;
    currentOptionSelected = kAllTeams.front();
    addListeners();
    EnableArrows();
    ArrangeOptions();
}

void GameSelection::ArrangeOptions() {
    // The gap between the second and third options stands for all gaps, so the list needs at least
    // three options, evenly spaced.
    distance_ = playerArray[2]->transform.position.x - playerArray[1]->transform.position.x;
    for (const ObjectRef& option : playerArray) {
        // Compares object names with colour names, so the options must be named "Red", "Blue" and
        // so on. The chosen one keeps its full size and opacity.
        if (option->name == NameOf(currentOptionSelected)) continue;
        option->opacity = kAsideOpacity;
        option->transform.scale = Vec2(kAsideScale);
    }
}

void GameSelection::EnableArrows() {
    LeftButton->interactable = playerArrayIndex > 0;
    RightButton->interactable = playerArrayIndex < std::ssize(playerArray) - 1;
}

void GameSelection::UpdateSelectedPlayer(const GameObject& arrow) {
    // The way is read from the arrow object's name: one containing "right" in lower case steps
    // forward, another steps back.
    const int way = arrow.name.find("right") != std::string::npos ? 1 : -1;
    if (playerArrayIndex + way < 0 || playerArrayIndex + way >= std::ssize(playerArray)) return;
    playerArrayIndex += way;
    currentOptionSelected = kAllTeams[playerArrayIndex];
    // Both arrows stay off during the slide, because the targets are counted from the present
    // positions. A second step begun halfway would leave the options between places.
    LeftButton->interactable = RightButton->interactable = false;

    for (const ObjectRef& option : playerArray) {
        const bool chosen = option == playerArray[playerArrayIndex];
        // The row moves against the arrow: with a gap of 3, a step to the right takes an option
        // from x = 3 to x = 0.
        const Vec2 target = Vec2(option->transform.position) - Vec2(static_cast<float>(way) * distance_, 0);
        Tweens().FadeTo(*option, chosen ? 1 : kAsideOpacity, kSlideSeconds);
        Tweens().ScaleTo(*option, Vec2(chosen ? 1 : kAsideScale), kSlideSeconds);
        // Runs once for each option, which does no harm, as EnableArrows just works out the same
        // two answers from the index.
        Tweens().MoveTo(*option, target, kSlideSeconds).onEnd = [this] { EnableArrows(); };
    }
}

void GameSelection::Choose(std::string name, int players, bool computer, std::string category) {
    // Locked first, so that a second press cannot change the choice while the next scene or the
    // lobby is on its way.
    RemoveListeners();
    game = std::move(name);
    playerCount = players;
    isComputer = computer;
    gameCategory = std::move(category);
    UISoundController::ButtonSound();
}

void GameSelection::StartGame(std::string name, int players, bool computer) {
    Choose(std::move(name), players, computer, computer ? "Computer Mode" : "Local mode");
    TransitionManager::instance->LoadNextScene(kGameplayScene);
}

void GameSelection::QuickOlGame(int MaxPlayersPerRoom) {
    Choose(fmt::format("Quick{}", MaxPlayersPerRoom), MaxPlayersPerRoom, false, "Online Mode");
    onlineGameChosen.Raise(MaxPlayersPerRoom);
}

void GameSelection::BackFromGameSelection() {
    UISoundController::ButtonSound();
    HomeScreen::isSelectionLoaded = true;
    splasScreen::loadHomeScreen();
}

void GameSelection::SetModesInteractable(bool interactable) {
    for (const auto& button : selectionOption) button->interactable = interactable;
}

}  // namespace pellamora::Brastow
