#pragma once
// Runs a widget event's data bindings: handler names with target objects and
// optional argument texts, converted to each handler's parameter type.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"

namespace kv::ui {

/// Calls methods[i] on targets[i] (own object when missing or null) with
/// args[i]. A handler that takes a parameter but has no argument text gets
/// `fallback` (a slider's value); failures are reported through LogError.
void RunBindings(GameObject& owner, const char* widget, const char* event,
                 const std::vector<std::string>& methods, const std::vector<ObjectRef>& targets,
                 const std::vector<std::string>& args, const MessageArg& fallback = {});

}  // namespace kv::ui
