/*
 * Registers PlayerStub so that scene JSON can name it as a component.
 */
#include "game/level/triggers_fixture.h"

namespace kv::test {
KV_COMPONENT(PlayerStub);
}
