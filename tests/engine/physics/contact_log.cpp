#include "engine/physics/contact_log.h"

namespace kv::test {
KV_COMPONENT(ContactLog);
}  // namespace kv::test
