/*
 * Shows the finishers on a podium after a game and offers replay or home. OnStart sizes the
 * podium, picks the frame, places tanks and effects on it while hidden, and then reveals them. A
 * podium of two shows just the winner at once; a larger one reveals place after place, with
 * showTanksOneByOne setting the next delay after each. vicTankArr and effectArr share
 * showTankCount as their index, so their orders must agree.
 */
#include "tankgame/screens/victory_controller.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "publisher/review/in_app_review.h"
#include "tankgame/play/add_delay.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/rules/line_up.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr Vec2 kRaysAbovePlace{0, 1.5f};
constexpr Vec2 kConfettiAboveGold{0, 3};
constexpr Vec2 kOutOfSight{0, -50};
// Tanks shrink down the places: first is divided by 1, second by 1.15, third by 1.3.
constexpr float kShrinkPerPlace = 0.15f;

}  // namespace

void VictoryController::OnCreate() {
    Instance = this;
    Platform().neverSleep = true;
}

void VictoryController::OnStart() {
    showTankCount = 0;
    GameSelection::LogEvent("Game Completed");
    GameVariables::Instance->backBtn->SetActive(false);
    // The backdrop covers the board, which would only cost drawing time.
    if (GameObject* board = FindShown(kBoardObjectName)) board->SetActive(false);
    OfferButtons();

    // Online, teams that drop out shrink the field: each finisher has a place, and when drops ended the
    // game before anyone finished, the team left stands alone as the winner.
    const auto& finishers = GameController::quickWinners;
    // One place more than the finishers, but at least two: 0 or 1 finisher gives 2, and 3
    // finishers give 4.
    const int podiumSize = GameLink::Current().IsOnline()
                               ? std::max(2, static_cast<int>(finishers.size()) + 1)
                               : PodiumSize(GameSelection::game);
    // Must come before StandOnPodium, which takes its places from winFrame.
    ChooseFrame(podiumSize);
    if (podiumSize == 2) {
        Log("victoryPlayer {}", Scenes().FindAllWithTag("victoryPlayer").size());
        // Takes winningTeam rather than the finishers, whose list may be empty here. The winner
        // must be set by now.
        StandOnPodium({*GameController::winningTeam});
        RevealNext();
    } else {
        StandOnPodium(GameController::quickWinners);
        AddDelay::Delay("showTanksVictory");
    }
}

void VictoryController::OfferButtons() {
    if (GameLink::Current().IsOnline()) {
        Object().Find("Replay")->SetActive(false);
        // Without Replay beside it, Home moves to the middle.
        Object().Find("Home")->transform.position.x = 0;
    } else {
        StartRoutine(Library::InAppReview::RequestInAppReview());
    }
}

void VictoryController::ChooseFrame(int podiumSize) {
    const Vec2 gold = PointOf(*Object().Find("gold"));
    for (GameObject* frame : Scenes().FindAllWithTag("Tank_Victory")) {
        // The frame is known by the digit in its name, so a podium of 3 needs a tagged frame whose
        // name contains "3".
        if (frame->name.find(std::to_string(podiumSize)) != std::string::npos) {
            winFrame = frame;
        } else {
            frame->SetActive(false);
            // Measured from gold, so the frames not in use end up 50 units below it.
            PlaceAt(*frame, gold + kOutOfSight);
        }
    }
    PlaceAt(*Object().Find("ConfettiBlastRainbow"), gold + kConfettiAboveGold);
}

// Everything stands ready but hidden, to be revealed place by place.
void VictoryController::StandOnPodium(const std::vector<Team>& finishers) {
    // Hides the tanks of all teams, so one without a place on the podium stays hidden.
    for (GameObject* tank : Scenes().FindAllWithTag("victoryPlayer")) tank->SetActive(false);
    for (const ObjectRef& effect : effectArr) effect->SetActive(false);
    const std::vector<GameObject*> rays = Scenes().FindAllWithTag("rays");
    for (GameObject* each : rays) each->SetActive(false);
    // The rays belong to the first place, the frame's first child.
    ShowAt(*rays.front(), PointOf(winFrame->Child(0)) + kRaysAbovePlace);

    // A frame with fewer places than finishers leaves the last ones out, and an empty list places
    // no tank.
    const int places = std::min(static_cast<int>(finishers.size()), winFrame->ChildCount());
    for (int place = 0; place < places; ++place) {
        const Vec2 point = PointOf(winFrame->Child(place));
        // Tanks are found under this object by colour name, such as "Red".
        GameObject& tank = *Object().Find(NameOf(finishers[place]));
        PlaceAt(tank, point);
        PlaceAt(*effectArr[place], point);
        tank.transform.scale /= 1 + static_cast<float>(place) * kShrinkPerPlace;
        vicTankArr.emplace_back(tank);
    }
}

void VictoryController::showTanksOneByOne() {
    // Ends the chain: once all the tanks are shown, no further delay is set.
    if (showTankCount >= std::ssize(vicTankArr)) return GameVariables::Instance->backBtn->SetActive(false);
    RevealNext();
    AddDelay::Delay("showTanksVictory");
}

// Needs a tank still waiting, as the index is not checked here; showTanksOneByOne checks it before
// calling.
void VictoryController::RevealNext() {
    vicTankArr[showTankCount]->SetActive(true);
    Trigger(*vicTankArr[showTankCount], "Cheer");
    effectArr[showTankCount]->SetActive(true);
    ++showTankCount;
}

void VictoryController::ReplayGame() {
    VictorySoundController::StopAudio();
    GameSelection::LogEvent("Game Replayed");
    UISoundController::ButtonSound();
    // Loads the scene directly and leaves the static choices alone, so the same game starts again.
    Scenes().Load(kGameplayScene);
}

void VictoryController::ReturnHome() {
    // Tells the game link that the player is going before the doors begin to close.
    GameLink::Current().Leave();
    VictorySoundController::StopAudio();
    UISoundController::ButtonSound();
    TransitionManager::instance->LoadNextScene(kHomeScene);
}

void VictoryAnimStop::OnCreate() {
    // The names must match the events set in the animation.
    OnAnimationEvent(*this, "StopAnimation", [this] { StopAnimation(); });
    OnAnimationEvent(*this, "StopAnimationTransition", [this] { StopAnimationTransition(); });
}

void VictoryAnimStop::StopAnimationTransition() {
    // Stops the animation before the object is hidden.
    StopAnimation();
    Object().SetActive(false);
}

}  // namespace pellamora::Brastow
