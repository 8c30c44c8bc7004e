#pragma once
// Marks the object the camera follows during play (a child of the ninja
// that the player controller shifts sideways with the facing).
#include "platform/scene.h"

namespace kv {

class CameraTarget : public Component {};

}  // namespace kv
