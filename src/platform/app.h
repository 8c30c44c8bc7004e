#pragma once
// The application around the game: frame rate, platform, quitting, pages.
#include <string>
#include <string_view>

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
}  // namespace kv::Application
