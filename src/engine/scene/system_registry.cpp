/*
 * Collects system factories with their priorities and returns a sorted copy; the list is a
 * function-local static, so it exists by the first registration, whenever that runs.
 */
#include <algorithm>

#include "engine/scene/system.h"

namespace kv {
namespace {
std::vector<std::pair<int, SystemFactory>>& Factories() {
    static std::vector<std::pair<int, SystemFactory>> f;
    return f;
}
}  // namespace

bool RegisterSystem(int priority, SystemFactory factory) {
    Factories().push_back({priority, std::move(factory)});
    return true;
}

std::vector<std::pair<int, SystemFactory>> RegisteredSystems() {
    auto f = Factories();
    // Stable, so equal priorities keep the order of registration.
    std::stable_sort(f.begin(), f.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return f;
}

}  // namespace kv
