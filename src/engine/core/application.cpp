/*
 * Holds process-wide application settings and hooks: the frame rate target, the URL opener and a
 * single pause handler. Quitting and the data path go through the current World. The hooks are
 * plain globals without locking, so callers must not race on them.
 */
#include <functional>

#include "engine/core/url_opener.h"
#include "engine/runtime/boot.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace kv {
namespace {
int g_targetFrameRate = -1;
std::function<void(const std::string&)> g_urlOpener;
// Kept as a handle and not a pointer, so a released owner resolves to null in RequestPause.
HandleId g_pauseOwner{};
std::function<void(Application::PauseRequest)> g_pauseHandler;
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
    // Only raises a flag on the world; without a current world the request is dropped.
    if (World* w = World::Current()) w->quitRequested = true;
}
void Application::OpenURL(std::string_view url) {
    Log("OpenURL " + std::string(url));
    if (g_urlOpener) g_urlOpener(std::string(url));
}
std::string Application::identifier() {
    return "com.kavelor.ninja";
}
void Application::SetPauseHandler(Component* owner, std::function<void(PauseRequest)> handler) {
    if (!owner) return;
    if (!handler) {
        // Only the current owner can clear the handler, so a late clear from a previous owner
        // leaves the newer registration intact.
        if (g_pauseOwner == owner->handle()) {
            g_pauseOwner = {};
            g_pauseHandler = nullptr;
        }
        return;
    }
    g_pauseOwner = owner->handle();
    g_pauseHandler = std::move(handler);
}

bool Application::RequestPause(PauseRequest why) {
    auto* owner = static_cast<Component*>(handles::Resolve(g_pauseOwner));
    // False tells the caller that no handler ran, which includes an owner that is disabled or
    // inactive.
    if (!owner || !owner->isActiveAndEnabled() || !g_pauseHandler) return false;
    // A copy: the handler may register another one.
    auto handler = g_pauseHandler;
    handler(why);
    return true;
}

std::string Application::dataPath() {
    World* w = World::Current();
    if (w && w->catalog()) return w->catalog()->dataDir().string();
    return FindDataDir(std::nullopt, nullptr).string();
}

}  // namespace kv
