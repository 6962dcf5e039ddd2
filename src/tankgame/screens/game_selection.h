#pragma once

#include "engine/ui/button.h"
#include "tankgame/objects.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

// The mode panel: a carousel of colours and the buttons that start a game. Its statics carry the choice
// into the gameplay scene.
class GameSelection : public Component {
public:
    static inline std::string game;
    static inline std::string gameCategory;
    static inline int playerCount = 2;
    static inline bool isComputer = false;
    static inline std::vector<Team> aiColor{Team::Green, Team::Yellow, Team::Red};
    static inline Team currentOptionSelected = Team::Green;
    static inline std::string colorString = "Blue";
    static inline bool rotateBoard = false;
    static inline Handle<GameSelection> instance;

    std::vector<ObjectRef> playerArray;  // in the order of kAllTeams
    int playerArrayIndex = 0;
    Handle<Button> LeftButton, RightButton;
    std::vector<Handle<Button>> selectionOption;

    // An online button was pressed, with the room size. The lobby takes it from there.
    Event<int> onlineGameChosen;

    static void InitAllVariables();
    static void SetAiColor(std::vector<Team> color) { aiColor = std::move(color); }
    static void SetGameType(std::string str) { game = std::move(str); }
    // Tells analytics what happened to the chosen game.
    static void LogEvent(const std::string& parameter);

    void UpdateSelectedPlayer(const GameObject& arrow);
    void QuickAIGame() { StartGame("QuickAI", 4, true); }
    void QuickAI2PGame() { StartGame("Quick2P_AI", 2, true); }
    void Quick2PGame() { StartGame("Quick2", 2, false); }
    void Quick3PGame() { StartGame("Quick3", 3, false); }
    void Quick4PGame() { StartGame("Quick4", 4, false); }
    void QuickOlGame(int MaxPlayersPerRoom);
    void BackFromGameSelection();

    void addListeners() { SetModesInteractable(true); }
    void RemoveListeners() { SetModesInteractable(false); }

private:
    void OnCreate() override;
    void OnStart() override;

    void ArrangeOptions();
    void EnableArrows();
    void Choose(std::string name, int players, bool computer, std::string category);
    void StartGame(std::string name, int players, bool computer);
    void SetModesInteractable(bool interactable);

    float distance_ = 0;
};

}  // namespace pellamora::Brastow
