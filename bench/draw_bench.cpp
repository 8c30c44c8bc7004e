// Cost of drawing one frame of a level at 1280x720 with the software
// renderer (the slowest path a player can end up on, and the same on any
// machine), from clearing the screen to presenting it, with the ninja
// running through the level's start. The counters say how much is drawn:
// the world's items and the screens their areas add up to (overdraw).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/art/art_library.h"
#include "engine/core/input_state.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/video.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {

struct Screen {
    Screen() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        render::VideoOptions o;
        o.software = true;
        o.hidden = true;
        o.vsync = false;
        std::string error;
        video = render::Video::Open(o, error);
        if (!video) return;
        ui::SetScreenSize(1280, 720);
        textures =
            std::make_unique<render::TextureCache>(video->renderer(), art::ArtLibrary::Shared());
        texts = std::make_unique<render::TextCache>(
            video->renderer(),
            std::vector<std::filesystem::path>{std::filesystem::path(KV_SOURCE_DATA_DIR) / "fonts",
                                               "/usr/share/fonts/truetype/dejavu"});
        worldRenderer =
            std::make_unique<render::WorldRenderer>(video->renderer(), *textures, *texts);
        uiRenderer = std::make_unique<render::UiRenderer>(video->renderer(), *textures, *texts);
    }
    ~Screen() {
        uiRenderer.reset();
        worldRenderer.reset();
        texts.reset();
        textures.reset();
        video.reset();
        SDL_Quit();
    }
    std::unique_ptr<render::Video> video;
    std::unique_ptr<render::TextureCache> textures;
    std::unique_ptr<render::TextCache> texts;
    std::unique_ptr<render::WorldRenderer> worldRenderer;
    std::unique_ptr<render::UiRenderer> uiRenderer;
};

void BM_DrawLevelFrame(benchmark::State& state, const char* scene) {
    SetLogToStderr(false);
    Screen screen;
    if (!screen.video) {
        state.SkipWithError("no offscreen display");
        return;
    }
    MemoryPrefStore prefs;
    Prefs::Install(&prefs);
    {
        SceneCatalog catalog(KV_SOURCE_DATA_DIR);
        World world;
        world.SetCatalog(&catalog);
        world.MakeCurrent();
        world.LoadSceneNow(scene);
        // Past the level-start fade; then the ninja runs on.
        for (int i = 0; i < 100; ++i) world.Tick(0.02);
        InputState::Press("d");
        double screens = 0, blended = 0, drawn = 0;
        for (auto _ : state) {
            state.PauseTiming();
            world.Tick(0.02);
            InputState::EndFrame();
            state.ResumeTiming();
            screen.video->BeginFrame({24, 28, 38, 255});
            screen.worldRenderer->Render(world, 1.0f);
            screen.uiRenderer->Render(world, 1.0f);
            screen.texts->EndFrame();
            screen.video->Present();
            screens += screen.worldRenderer->stats().screensCovered;
            blended += screen.worldRenderer->stats().screensBlended;
            drawn += screen.worldRenderer->stats().drawn;
        }
        InputState::Release("d");
        const double n = static_cast<double>(state.iterations());
        state.counters["screens"] = screens / n;
        state.counters["blended"] = blended / n;
        state.counters["items"] = drawn / n;
    }
    Prefs::Install(nullptr);
    SetLogToStderr(true);
}
BENCHMARK_CAPTURE(BM_DrawLevelFrame, truc1, "truc1")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawLevelFrame, truc4, "truc4")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawLevelFrame, truc7, "truc7")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace kv
