#pragma once
// The application around the game: frame rate, platform, quitting, pages.
#include <functional>
#include <string>
#include <string_view>

namespace kv {
class Component;
}

namespace kv::Application {
void SetTargetFrameRate(int fps);
int targetFrameRate();
/// True on the Android build, where the host services are real.
bool isAndroid();
/// Asks the runtime to stop after this frame (OnApplicationQuit runs).
void Quit();
/// Opens a web or store page (desktop: the system browser; headless: logged).
void OpenURL(std::string_view url);
std::string identifier();
/// The folder the game's data is read from (scenes, templates, settings).
std::string dataPath();

/// Why the front-end asks the game to pause: the player's pause control
/// (escape, P, a gamepad's start) toggles; losing the window's focus only
/// ever pauses.
enum class PauseRequest { Toggle, FocusLost };
/// Registers the game's pause handler (one at a time). It belongs to
/// `owner`: it is not called once that component is gone or not live, and
/// registering null for the same owner clears it.
void SetPauseHandler(Component* owner, std::function<void(PauseRequest)> handler);
/// Runs the registered handler; false when there is none to run.
bool RequestPause(PauseRequest why);
}  // namespace kv::Application
