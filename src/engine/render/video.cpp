#include "engine/render/video.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/render/camera.h"
#include "platform/log.h"

namespace kv::render {

namespace {
// The window's icon is the game's emblem, drawn like every other sprite.
void SetWindowIcon(SDL_Window* window) {
    const art::Sprite* icon = art::ArtLibrary::Shared().Get("app_icon");
    if (!icon) return;
    std::vector<art::Rgba8> px = icon->image.Unpremultiplied();
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), icon->image.width(), icon->image.height(), 32,
                                           icon->image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}
// Whether an OpenGL renderer's driver draws on the CPU: its context is
// current once the renderer exists.
bool RastersOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl")
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && IsCpuRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace

bool HasGraphicsDevice() {
#if defined(__linux__)
    // Hardware OpenGL on Linux goes through a DRM device (Mesa's drivers) or
    // NVIDIA's own nodes; a machine or container with neither has no GPU.
    std::error_code ec;
    for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/nvidia0"})
        if (std::filesystem::exists(node, ec)) return true;
    return false;
#else
    return true;
#endif
}

bool IsCpuRasteriser(std::string_view glRenderer) {
    // Mesa's software rasterisers (also under zink) and the old swrast.
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (glRenderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

std::unique_ptr<Video> Video::Open(const VideoOptions& o, std::string& error) {
    std::unique_ptr<Video> v(new Video());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    v->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!v->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(v->window_, 320, 180);
    SetWindowIcon(v->window_);
    // Without a graphics device OpenGL can only be a software rasteriser,
    // and opening one just to find that out costs half a second of start-up.
    const bool noGpu = !o.keepCpuOpenGl && !HasGraphicsDevice();
    if (noGpu && !o.software) Log("video: no graphics device, using the software renderer");
    if (!o.software && !noGpu) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (o.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        v->renderer_ = SDL_CreateRenderer(v->window_, -1, rflags);
        if (!v->renderer_)
            LogWarning(std::string("video: no hardware renderer (") + SDL_GetError() +
                       "), using software");
        // Without a graphics card OpenGL is one more software rasteriser,
        // and a slower one for this game's copies than SDL's own.
        if (v->renderer_ && RastersOnCpu(v->renderer_)) {
            if (o.keepCpuOpenGl) {
                v->cpuOpenGl_ = true;
            } else {
                Log("video: OpenGL draws on the CPU here, using the software renderer");
                SDL_DestroyRenderer(v->renderer_);
                v->renderer_ = nullptr;
            }
        }
    }
    if (!v->renderer_) {
        // The software renderer draws into the window's surface; left to
        // itself SDL may show that surface through an OpenGL texture, on a
        // machine without a graphics card a second software pass as costly
        // as the drawing (10 ms a frame here). The plain window surface
        // presents it directly.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
        v->software_ = true;
        // SDL paces the software renderer's presents to the display itself.
        if (v->renderer_) SDL_RenderSetVSync(v->renderer_, o.vsync ? 1 : 0);
    }
    if (!v->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!v->software_ && driver && std::string(driver) == "offscreen")
        v->finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_RenderSetLogicalSize(v->renderer_, static_cast<int>(kScreenWidth),
                             static_cast<int>(kScreenHeight));
    SDL_SetRenderDrawBlendMode(v->renderer_, SDL_BLENDMODE_BLEND);
    return v;
}

Video::~Video() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Video::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

bool Video::vsynced() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

bool Video::SetVsync(bool on) {
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) {
        LogWarning(std::string("video: cannot change vsync: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Video::fullscreen() const {
    return (SDL_GetWindowFlags(window_) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Video::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogWarning(std::string("video: cannot change fullscreen: ") + SDL_GetError());
}

void Video::WindowedSize(int& w, int& h) const {
    SDL_GetWindowSize(window_, &w, &h);
}

float Video::OutputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float s = std::min(sx, sy);
    return s > 0 ? s : 1.0f;
}

bool Video::WindowToLogical(float nx, float ny, float& x, float& y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(nx * w), static_cast<int>(ny * h), &x,
                              &y);
    return x >= 0 && y >= 0 && x <= kScreenWidth && y <= kScreenHeight;
}

void Video::BeginFrame(SDL_Color clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float s = OutputScale();
    const bool bars = std::fabs(static_cast<float>(w) - kScreenWidth * s) > 0.5f ||
                      std::fabs(static_cast<float>(h) - kScreenHeight * s) > 0.5f;
    if (!bars) {  // the screen is the whole window: one clear, no extra fill
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    const SDL_FRect screen{0, 0, kScreenWidth, kScreenHeight};
    // An opaque colour: written, not blended (a whole screen of fill).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Video::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = SDL_GetError();
        return false;
    }
    // Reading through the logical size would give only the letterboxed area.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = surf && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surf->pixels,
                                           surf->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kScreenWidth),
                             static_cast<int>(kScreenHeight));
    if (ok) {
        // The back buffer's alpha means nothing on screen; keep the PNG opaque.
        auto* px = static_cast<Uint8*>(surf->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * surf->pitch + x * 4 + 3] = 255;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        // Written beside the target and read back before it takes the name:
        // the PNG writer does not see every failed write (a full disk), and
        // a half-written picture must not be left under the asked-for name.
        std::filesystem::path tmp = file;
        tmp += ".part";
        ok = IMG_SavePNG(surf, tmp.string().c_str()) == 0;
        if (!ok) error = SDL_GetError();
        if (ok) {
            SDL_Surface* back = IMG_Load(tmp.string().c_str());
            ok = back && back->w == w && back->h == h;
            if (back) SDL_FreeSurface(back);
            if (!ok) error = "the written file does not read back (disk full?)";
        }
        if (ok) {
            std::filesystem::rename(tmp, file, ec);
            ok = !ec;
            if (!ok) error = ec.message();
        }
        if (!ok) std::filesystem::remove(tmp, ec);
    } else {
        error = SDL_GetError();
    }
    if (surf) SDL_FreeSurface(surf);
    return ok;
}

void Video::Present() {
    SDL_RenderPresent(renderer_);
    // The offscreen driver draws into an EGL pbuffer, whose buffer swap does
    // nothing: without a swap to flush them, the GL driver keeps queueing
    // every frame's commands (megabytes a frame). Finishing each frame here
    // does what a window's swap does.
    if (finishFrame_) finishFrame_();
}

}  // namespace kv::render
