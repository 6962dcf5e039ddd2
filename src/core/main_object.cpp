/*
 * Builds the application's main object, with its settings and routine runner, and has the
 * locator's services set up through it.
 */
#include "core/main_object.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "engine/platform/platform.h"

namespace pellamora {
namespace {

void BuildMain(GameObject& object) {
    object.Add<DDOL>();
    object.Add<Main>();
    object.Add<GameSettings>();
    object.Add<CoroutineInvoker>();

    // Copied once, when the object is built.
    const DataNode stored = AppSettings()["debug"];
    auto& debug = object.Add<DebugSettings>();
    debug.IsDebug = stored["skip_menus"].Bool();
    debug.DiceValue = stored["dice_value"].Int();
    debug.PauseBeforeDiceRoll = stored["pause_before_dice_roll"].Bool();
    debug.PauseBlockNumber = stored["pause_from_cell"].Int();
}

}  // namespace

void Main::Initialize() {
    Locator::InitializeServices(*this);
}

void Main::OnUpdate() {
    // Applied at every update, so a change of GameSpeed takes effect at once, except while
    // something else owns the time scale.
    if (Locator::GameSettings && !timeScaleOwner) Time().scale = Locator::GameSettings->GameSpeed;
}

void DebugSettings::DebugPause(int blockNumber) const {
    // With PauseBlockNumber at 20, cell 19 runs on and cell 20 breaks.
    if (PauseBeforeDiceRoll && blockNumber >= PauseBlockNumber) DebugBreak();
}

void RegisterMainTemplate() {
    Templates().Register("Main", BuildMain);
}

}  // namespace pellamora
