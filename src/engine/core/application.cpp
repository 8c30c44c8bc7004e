#include <functional>

#include "engine/core/url_opener.h"
#include "engine/runtime/boot.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/app.h"
#include "platform/log.h"

namespace kv {
namespace {
int g_targetFrameRate = -1;
std::function<void(const std::string&)> g_urlOpener;
}  // namespace

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    g_urlOpener = std::move(opener);
}

void Application::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}
int Application::targetFrameRate() {
    return g_targetFrameRate;
}
bool Application::isAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}
void Application::Quit() {
    if (World* w = World::Current()) w->quitRequested = true;
}
void Application::OpenURL(std::string_view url) {
    Log("OpenURL " + std::string(url));
    if (g_urlOpener) g_urlOpener(std::string(url));
}
std::string Application::identifier() {
    return "com.kavelor.ninja";
}
std::string Application::dataPath() {
    World* w = World::Current();
    if (w && w->catalog()) return w->catalog()->dataDir().string();
    return FindDataDir(std::nullopt, nullptr).string();
}

}  // namespace kv
