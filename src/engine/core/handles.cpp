/*
 * Maps handles to raw pointers through a slot table, where a generation number tells a reused slot
 * from its earlier use. The table does not own its targets.
 */
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"

namespace kv {
namespace {
struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
};
// Slot 0 stays unused so that a default HandleId never resolves.
std::vector<Slot> g_slots(1);
std::vector<uint32_t> g_free;
}  // namespace

HandleId handles::Allocate(void* target) {
    uint32_t index;
    if (!g_free.empty()) {
        index = g_free.back();
        g_free.pop_back();
    } else {
        index = static_cast<uint32_t>(g_slots.size());
        g_slots.push_back({});
    }
    g_slots[index].target = target;
    return {index, g_slots[index].generation};
}

void handles::Release(HandleId id) {
    if (id.index == 0 || id.index >= g_slots.size()) return;
    Slot& s = g_slots[id.index];
    // A stale or repeated release stops here; otherwise the slot could enter the free list twice
    // and serve two objects.
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // Invalidates old handles: after {3, 1} is released, slot 3 is reused as {3, 2}, and {3, 1}
    // resolves to null.
    ++s.generation;
    g_free.push_back(id.index);
}

void* handles::Resolve(HandleId id) {
    if (id.index == 0 || id.index >= g_slots.size()) return nullptr;
    const Slot& s = g_slots[id.index];
    return s.generation == id.generation ? s.target : nullptr;
}

ObjectRef::ObjectRef(const GameObject* obj) : id_(obj ? obj->handle() : HandleId{}) {}

}  // namespace kv
