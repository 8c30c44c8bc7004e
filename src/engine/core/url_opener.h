#pragma once
// How Application::OpenURL reaches the outside world: the window front-end
// installs the system browser; without one the address is only logged.
#include <functional>
#include <string>

namespace kv {
void SetUrlOpener(std::function<void(const std::string&)> opener);
}  // namespace kv
