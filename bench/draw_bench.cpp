// Cost of drawing one frame of a level at 1280x720, from clearing the screen
// to presenting it, with the ninja running through the level's start; the
// world, the interface and the present timed apart (each flushed). The
// counters say how much is drawn: the world's items, the copies submitted
// and those left out as covered, the screens their areas add up to
// (overdraw) and the part of that blended.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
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
    explicit Screen(bool software) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        render::VideoOptions o;
        o.software = software;
        o.keepCpuOpenGl = true;  // the OpenGL variants measure llvmpipe itself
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

void BM_DrawLevelFrame(benchmark::State& state, const char* scene, bool software, bool fillSaving) {
    SetLogToStderr(false);
    Screen screen(software);
    if (!screen.video) {
        state.SkipWithError("no offscreen display");
        return;
    }
    screen.worldRenderer->SetFillSaving(fillSaving);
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
        double screens = 0, blended = 0, drawn = 0, copies = 0, hidden = 0, scaled = 0;
        double worldMs = 0, uiMs = 0, presentMs = 0;
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        for (auto _ : state) {
            state.PauseTiming();
            world.Tick(0.02);
            InputState::EndFrame();
            state.ResumeTiming();
            const auto t0 = Clock::now();
            screen.video->BeginFrame({24, 28, 38, 255});
            screen.worldRenderer->Render(world, 1.0f);
            // Queued draws run here, not at the present: each part its own time.
            SDL_RenderFlush(screen.video->renderer());
            const auto t1 = Clock::now();
            screen.uiRenderer->Render(world, 1.0f);
            screen.texts->EndFrame();
            SDL_RenderFlush(screen.video->renderer());
            const auto t2 = Clock::now();
            screen.video->Present();
            const auto t3 = Clock::now();
            worldMs += ms(t0, t1);
            uiMs += ms(t1, t2);
            presentMs += ms(t2, t3);
            const render::WorldStats& st = screen.worldRenderer->stats();
            screens += st.screensCovered;
            blended += st.screensBlended;
            drawn += st.drawn;
            copies += st.copies;
            hidden += st.hidden;
            scaled += st.scaled;
        }
        InputState::Release("d");
        const double n = static_cast<double>(state.iterations());
        state.counters["screens"] = screens / n;
        state.counters["blended"] = blended / n;
        state.counters["items"] = drawn / n;
        state.counters["copies"] = copies / n;
        state.counters["hidden"] = hidden / n;
        state.counters["scaled"] = scaled / n;
        state.counters["world_ms"] = worldMs / n;
        state.counters["ui_ms"] = uiMs / n;
        state.counters["present_ms"] = presentMs / n;
    }
    Prefs::Install(nullptr);
    SetLogToStderr(true);
}
// The software renderer (what the game opens on a machine without a graphics
// card), and OpenGL on Mesa's llvmpipe (what it opened there before; run under
// `taskset -c 0,1` for two cores); "whole": every item drawn whole, without
// the fill savings, for comparing.
#define KV_DRAW_BENCH(name, scene, software, saving)                    \
    BENCHMARK_CAPTURE(BM_DrawLevelFrame, name, scene, software, saving) \
        ->Unit(benchmark::kMillisecond)                                 \
        ->Iterations(300)
KV_DRAW_BENCH(truc1_software, "truc1", true, true);
KV_DRAW_BENCH(truc1_software_whole, "truc1", true, false);
KV_DRAW_BENCH(truc7_software, "truc7", true, true);
KV_DRAW_BENCH(truc7_software_whole, "truc7", true, false);
// The other worlds' look (fireflies, snow, the boss's arena) on the renderer
// the game opens without a graphics card.
KV_DRAW_BENCH(rung9_software, "rung9", true, true);
KV_DRAW_BENCH(nui5_software, "nui5", true, true);
KV_DRAW_BENCH(Boss1_software, "Boss1", true, true);
KV_DRAW_BENCH(truc1_gl, "truc1", false, true);
KV_DRAW_BENCH(truc1_gl_whole, "truc1", false, false);
KV_DRAW_BENCH(truc7_gl, "truc7", false, true);
KV_DRAW_BENCH(truc7_gl_whole, "truc7", false, false);

}  // namespace
}  // namespace kv
