/*
 * Holds the single event log behind g_events and applies KV_COMPONENT to both recording
 * components.
 */
#include "support/probe.h"

namespace kv::test {
std::vector<std::string> g_events;
KV_COMPONENT(Probe);
KV_COMPONENT(Echo);
}  // namespace kv::test
