// The game in a window: SDL2 video, input and sound around the same World
// the headless runner drives.
#include "engine/app/window_main.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/display_settings.h"
#include "engine/app/focus_pause.h"
#include "engine/app/frame_pacing.h"
#include "engine/app/frontend_options.h"
#include "engine/app/silent_audio_output.h"
#include "engine/app/ui_pointer_surface.h"
#include "engine/art/art_library.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sdl_mixer_audio_output.h"
#include "engine/audio/song_cache.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/source/audio_hook.h"
#include "engine/core/input_state.h"
#include "engine/core/url_opener.h"
#include "engine/headless/input_timeline.h"
#include "engine/headless/timeline_file.h"
#include "engine/headless/timeline_recorder.h"
#include "engine/input/bindings.h"
#include "engine/input/haptics.h"
#include "engine/input/pointer_state.h"
#include "engine/input/sdl_input.h"
#include "engine/prefs/save_dir.h"
#include "engine/render/notice_banner.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/video.h"
#include "engine/render/world_renderer.h"
#include "engine/runtime/boot.h"
#include "engine/runtime/game_actions.h"
#include "engine/scene/data_error.h"
#include "engine/ui/screen.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {

constexpr int kUsage = 2;
constexpr int kDataError = 3;
constexpr int kNoDisplay = 4;

// Settings of the window kept in the save store.
constexpr const char* kPrefFullscreen = "gfx_fullscreen";
constexpr const char* kPrefWidth = "gfx_window_width";
constexpr const char* kPrefHeight = "gfx_window_height";
constexpr const char* kPrefVsync = "gfx_vsync";

// Behind the world where no background is drawn.
constexpr SDL_Color kClearColour{24, 28, 38, 255};

// A new file name in the save directory; two shots in one second both stay.
std::filesystem::path ScreenshotPath(const std::filesystem::path& dir) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path p = dir / ("screenshot-" + std::string(stamp) + ".png");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(p, ec) && n < 1000; ++n)
        p = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return p;
}

// A saved window size that is absurd, or larger than the screen now, shrinks
// to fit (a save from another monitor must not open off screen).
void FitSavedSize(int& w, int& h) {
    w = std::clamp(w, 320, 16384);
    h = std::clamp(h, 180, 16384);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 320 && usable.h >= 180) {
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
}

// The window's icon: the ninja's head from the generated art.
void SetWindowIcon(SDL_Window* window) {
    const art::Sprite* s = art::ArtLibrary::Shared().Get("ninja_part_head");
    if (!s || s->image.empty()) return;
    std::vector<art::Rgba8> px = s->image.Unpremultiplied();
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), s->image.width(), s->image.height(), 32,
                                           s->image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::vector<std::filesystem::path> FontDirs(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("KAVELOR_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.push_back(dataDir / "fonts");
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    return dirs;
}

class SdlSession {
public:
    bool Start(std::string& error) {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
        video_ = true;
        // SDL falls back to its invisible drivers when there is no display;
        // those are for tests and renders that ask for them by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
        const std::string d = driver ? driver : "";
        if ((d == "offscreen" || d == "dummy" || d == "evdev") && !(wanted && d == wanted)) {
            error = "no X11 or Wayland display found";
            return false;
        }
        // Controllers are optional; a machine without the subsystem plays on.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            LogWarning(std::string("gamepad: unavailable (") + SDL_GetError() + ")");
        IMG_Init(IMG_INIT_PNG);
        return true;
    }
    ~SdlSession() {
        if (!video_) return;
        IMG_Quit();
        SDL_Quit();
    }

private:
    bool video_ = false;
};

}  // namespace

int RunWindowed(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    FrontendOptions o;
    if (std::string err = ParseFrontendOptions(argc, argv, o); !err.empty()) {
        std::fprintf(stderr, "kavelor: %s (see --help)\n", err.c_str());
        return kUsage;
    }
    if (o.help) {
        std::puts(FrontendUsage());
        return 0;
    }

    // The console keeps to warnings and errors; the whole log goes to a file
    // beside the saves, where a player can find it for a bug report.
    {
        const std::filesystem::path logDir =
            o.saveDir ? std::filesystem::path(*o.saveDir) : DefaultSaveDirectory();
        std::error_code ec;
        std::filesystem::create_directories(logDir, ec);
        if (!SetLogFile((logDir / "kavelor.log").string()))
            LogWarning("cannot write the log file in " + logDir.string());
        if (!o.verbose) SetStderrMinLevel(LogLevel::Warning);
    }

    SdlSession sdl;
    if (std::string err; !sdl.Start(err)) {
        std::fprintf(stderr,
                     "kavelor: no display available (%s).\n"
                     "Run it on a desktop session, under Xvfb, with SDL_VIDEODRIVER=offscreen, "
                     "or use --headless.\n",
                     err.c_str());
        return kNoDisplay;
    }

    const std::filesystem::path dataDir = FindDataDir(o.dataDir, argv[0]);
    if (dataDir.empty()) {
        std::fprintf(stderr, "kavelor: %s\n", NoDataDirMessage(argv[0]).c_str());
        return kDataError;
    }
    std::unique_ptr<Runtime> rt;
    try {
        rt = Boot(dataDir, o.saveDir);
        // Store and web pages open in the system browser.
        SetUrlOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0)
                LogWarning("cannot open " + url + ": " + SDL_GetError());
        });
    } catch (const DataError& e) {
        std::fprintf(stderr, "kavelor: data error: %s\n", e.what());
        return kDataError;
    }
    const std::filesystem::path saveDir =
        o.saveDir ? std::filesystem::path(*o.saveDir) : DefaultSaveDirectory();
    // Sprites drawn by an earlier run of this build come back from disk
    // (the window's icon is the first).
    if (const std::filesystem::path cache = audio::SongCache::DefaultDir(); !cache.empty())
        art::ArtLibrary::Shared().SetDiskCache(cache / "art");

    // Scripted renders keep to the plain window, whatever the player chose.
    // A recorded timeline (the headless runner's format) replays in the window
    // at the runner's fixed 0.02 s frames, so the same file beats the same level.
    InputTimeline timeline;
    if (o.input)
        if (std::string err; int code = LoadTimelineFile(*o.input, timeline, err)) {
            std::fprintf(stderr, "kavelor: %s\n", err.c_str());
            return code;
        }
    const bool scripted = o.frames > 0 || o.input.has_value();
    // A recording steps like a replay, so the file it writes beats the same run.
    const bool fixedSteps = scripted || o.record.has_value();
    TimelineRecorder recorder;
    if (o.record) {
        if (!recorder.Open(*o.record, o.scene.empty() ? "<first scene>" : o.scene)) {
            std::fprintf(stderr, "kavelor: cannot write %s\n", o.record->c_str());
            return kUsage;
        }
        TimelineRecorder::active = &recorder;
    }
    struct RecorderUnhook {
        ~RecorderUnhook() { TimelineRecorder::active = nullptr; }
    } recorderUnhook;
    render::VideoOptions vo;
    vo.fullscreen = o.fullscreen.value_or(!scripted && Prefs::GetInt(kPrefFullscreen, 0) != 0);
    vo.width = o.width > 0 ? o.width : scripted ? 1280 : Prefs::GetInt(kPrefWidth, 1280);
    vo.height = o.height > 0 ? o.height : scripted ? 720 : Prefs::GetInt(kPrefHeight, 720);
    if (o.width <= 0 && !scripted) FitSavedSize(vo.width, vo.height);
    vo.vsync = Prefs::GetInt(kPrefVsync, 1) != 0;
    vo.software = o.software;
    std::string videoError;
    auto video = render::Video::Open(vo, videoError);
    if (!video) {
        std::fprintf(stderr, "kavelor: no display available (%s)\n", videoError.c_str());
        return kNoDisplay;
    }
    SetWindowIcon(video->window());
    // No text entry in the game: keep input methods from popping up over it.
    SDL_StopTextInput();
    Log(std::string("video: ") + SDL_GetCurrentVideoDriver() + " display, " +
        video->rendererName() + " renderer");

    SoundBank bank((dataDir / "music").string());
    std::unique_ptr<AudioOutput> audio;
    if (!o.mute)
        audio = SdlMixerAudioOutput::Open(bank);  // null, with the reason logged, without a device
    if (audio) {
        // Synthesis needs tens of megabytes for a moment; with a fixed mmap
        // threshold those buffers go back to the system when freed instead of
        // staying in the heap for the rest of the run.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // Themes come back from disk in milliseconds instead of half a second of synthesis.
        bank.SetSongCache(audio::SongCache(audio::SongCache::DefaultDir()));
    }
    if (!audio) audio = std::make_unique<SilentAudioOutput>(bank);
    audio::SetAudioOutput(audio.get());
    // Every way out, early returns included, unhooks the output before it goes.
    struct AudioUnhook {
        ~AudioUnhook() { audio::SetAudioOutput(nullptr); }
    } unhook;
    // The interface always lays out on the letterboxed 1280x720 screen.
    ui::SetScreenSize(static_cast<int>(render::kScreenWidth),
                      static_cast<int>(render::kScreenHeight));

    render::TextureCache textures(video->renderer(), art::ArtLibrary::Shared());
    render::TextCache texts(video->renderer(), FontDirs(dataDir));
    render::WorldRenderer worldRenderer(video->renderer(), textures, texts);
    render::UiRenderer uiRenderer(video->renderer(), textures, texts);
    // A scene that fails to load during play leaves the current one playing
    // and says why on screen (the log has it too).
    render::NoticeBanner notice(texts);

    World* world = rt->world.get();
    GameActions actions(world);
    input::ActionRouter router(actions);
    UiPointerSurface surface(uiRenderer);
    input::PointerRouter pointers(surface);
    // The controls file lives with the player's settings; a --save-dir run
    // keeps everything in that one folder.
    const std::filesystem::path configDir = o.saveDir ? saveDir : DefaultConfigDirectory();
    input::MoveBindingsFileOnce(saveDir / "bindings.json", configDir / "bindings.json");
    input::SdlInput::AddMappingsFile(configDir / "gamecontrollerdb.txt");
    auto bindings =
        input::LoadBindings(configDir / "bindings.json", dataDir / "config" / "bindings.json");
    input::SdlInput input(bindings.bindings, router, pointers);
    // The controls screen writes the player's file; its reset brings back the shipped layout.
    input.mapper().SetStore(configDir / "bindings.json",
                            input::LoadBindings({}, dataDir / "config" / "bindings.json").bindings);
    // Rumble reaches the open pads, and is unhooked before they close.
    input::SetRumbler([&input](float strength, float seconds) { input.Rumble(strength, seconds); });
    struct RumbleUnhook {
        ~RumbleUnhook() { input::SetRumbler({}); }
    } rumbleUnhook;
    input.SetTouchMapper([&video](float nx, float ny, float& x, float& y) {
        return video->WindowToLogical(nx, ny, x, y);
    });
    input.OpenAttachedControllers();

    std::string scene = o.scene;
    if (scene.empty()) scene = SceneManager::SceneNameAt(0);
    int code = 0;
    try {
        if (scene.empty()) throw DataError("scenes/index.json: the scene list is empty");
        world->LoadSceneNow(scene);
    } catch (const DataError& e) {
        std::fprintf(stderr, "kavelor: data error: %s\n", e.what());
        return kDataError;
    }

    world->onSceneLoadFailed = [&notice](const std::string& name, const std::string& error) {
        notice.Show("Cannot load scene '" + name + "': " + error);
    };

    auto rememberWindow = [&] {
        Prefs::SetInt(kPrefFullscreen, video->fullscreen() ? 1 : 0);
        if (!video->fullscreen()) {
            int w = 0, h = 0;
            video->WindowedSize(w, h);
            if (w >= 320 && h >= 180) {
                Prefs::SetInt(kPrefWidth, w);
                Prefs::SetInt(kPrefHeight, h);
            }
        }
    };
    auto toggleFullscreen = [&] {
        video->SetFullscreen(!video->fullscreen());
        rememberWindow();
    };

    DisplaySettings display(*video);
    FocusPause focus(world, [&input] { input.ReleaseEverything(); });
    bool running = true;
    bool screenshotRequested = false;
    int frame = 0;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::string lastScene = world->sceneName();
    std::string shownScene;  // the scene of the last frame presented
    bool songsWarming = false;
    auto lastPresent = started;

    while (running) {
        recorder.SetStep(frame);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT && !scripted) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    focus.FocusLost();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    focus.FocusGained();
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    rememberWindow();
                }
            } else if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                       (e.key.keysym.sym == SDLK_F11 ||
                        ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                         (e.key.keysym.mod & KMOD_ALT)))) {
                toggleFullscreen();
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                screenshotRequested = true;
            } else {
                input.Handle(e);
            }
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = (now - last) / freq;
        last = now;
        // Scripted runs step like the headless runner, so their frames repeat.
        dt = fixedSteps ? 0.02 : ClampFrameSeconds(dt);
        if (const auto* acts = timeline.At(frame))
            for (const auto& a : *acts)
                if (std::string err = ApplyAction(a); !err.empty())
                    LogError("input line " + std::to_string(a.line) + ": " + err);
        try {
            world->Tick(dt);
        } catch (const DataError& e) {
            std::fprintf(stderr, "kavelor: data error: %s\n", e.what());
            code = kDataError;
            break;
        }
        InputState::EndFrame();
        input::Pointers::EndFrame();
        if (world->sceneName() != lastScene) {
            // The buttons under the pointers went with the old scene.
            lastScene = world->sceneName();
            pointers.Forget();
        }
        if (world->quitRequested) running = false;
        if (!scripted) display.Follow();

        const bool minimised = (SDL_GetWindowFlags(video->window()) & SDL_WINDOW_MINIMIZED) != 0;
        if (!minimised || scripted) {
            video->BeginFrame(kClearColour);
            const float scale = video->OutputScale();
            worldRenderer.Render(*world, scale);
            uiRenderer.Render(*world, scale);
            notice.Draw(video->renderer(), scale, dt);
            texts.EndFrame();
            ++frame;
            const bool finalFrame = o.frames > 0 && frame >= o.frames;
            if (screenshotRequested || (finalFrame && o.screenshot)) {
                const std::filesystem::path file = finalFrame && o.screenshot
                                                       ? std::filesystem::path(*o.screenshot)
                                                       : ScreenshotPath(saveDir);
                std::string err;
                if (video->SaveScreenshot(file, err)) {
                    // Asked for by the player or the command line: said on the console.
                    std::fprintf(stderr, "screenshot written to %s\n", file.string().c_str());
                } else {
                    LogError("screenshot " + file.string() + " failed: " + err);
                    if (finalFrame) code = 1;
                }
                screenshotRequested = false;
            }
            video->Present();
            const auto presented = std::chrono::steady_clock::now();
            if (world->sceneName() != shownScene) {
                // What the player waits for: start-up, or the frame that loads a scene.
                shownScene = world->sceneName();
                const auto secs = [](auto d) { return std::chrono::duration<double>(d).count(); };
                char line[160];
                std::snprintf(line, sizeof line,
                              "frame: first of '%s' at %.3f s, %.3f s after the frame before",
                              shownScene.c_str(), secs(presented - started),
                              secs(presented - lastPresent));
                Log(line);
                const art::ArtLibrary& art = art::ArtLibrary::Shared();
                Log("art: " + std::to_string(art.readFromDisk()) +
                    " sprites read from the cache, " + std::to_string(art.drawn()) + " drawn");
                // The songs no scene has asked for yet render behind the
                // first frame, not beside it (the scene's own theme is
                // already asked for).
                if (!songsWarming) bank.WarmSongCache();
                songsWarming = true;
            }
            lastPresent = presented;
            if (finalFrame) running = false;
        } else {
            SDL_Delay(20);
        }

        // A recording is paced at its 0.02 s steps so it plays at the real speed.
        if (const double budget =
                o.record ? 0.02 : display.FrameBudget(Application::targetFrameRate());
            budget > 0 && !scripted) {
            const double spent = (SDL_GetPerformanceCounter() - now) / freq;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }

    input.ReleaseEverything();
    InputState::EndFrame();
    if (!scripted) rememberWindow();
    Shutdown(*rt);
    return code;
}

}  // namespace kv
