#pragma once
// Marks the disguise sprite object under the ninja's visual root.
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class TransFormer : public Component {};

}  // namespace kv
