#include "game/player/trans_former.h"

namespace kv {

KV_COMPONENT(TransFormer);

}  // namespace kv
