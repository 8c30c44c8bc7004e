#pragma once
// What Soldier::ReflectCommon needs complete: include it in each kind's .cpp.
#include "game/enemies/soldier.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
