#pragma once

// What nearly every file of the game uses of the engine, under its short names.

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace pellamora {

using namespace engine;

}  // namespace pellamora
