#pragma once
// The window and its renderer: a 1280x720 logical screen letterboxed into a
// resizable window of any size, vsync, and a hardware renderer with the
// software one as fallback (and in place of OpenGL drawn on the CPU).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kv::render {

struct VideoOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool software = false;  // skip the hardware renderer
    /// Keep an OpenGL renderer even when it rasterises on the CPU (Mesa's
    /// llvmpipe on a machine without a graphics card); by default SDL's
    /// software renderer, several times faster there, takes its place.
    bool keepCpuOpenGl = false;
    bool hidden = false;  // no window on screen (rendering to files)
    std::string title = "Kavelor";
};

/// Whether the machine shows a graphics device OpenGL could run on (on Linux
/// a DRM or NVIDIA device node); true where that cannot be told.
bool HasGraphicsDevice();
/// Whether an OpenGL driver of that name (GL_RENDERER) rasterises on the CPU.
bool IsCpuRasteriser(std::string_view glRenderer);

class Video {
public:
    /// Null with the reason in `error` when no window or renderer can be made.
    static std::unique_ptr<Video> Open(const VideoOptions& o, std::string& error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;
    bool software() const { return software_; }
    /// Whether the renderer draws on the CPU: the software one, or OpenGL on
    /// a software rasteriser (kept with `keepCpuOpenGl`).
    bool drawsOnCpu() const { return software_ || cpuOpenGl_; }
    /// Whether presenting waits for the display (SDL paces the software renderer
    /// to it too).
    bool vsynced() const;

    /// Turns waiting for the display on or off; false when the renderer cannot.
    bool SetVsync(bool on);
    bool fullscreen() const;
    void SetFullscreen(bool on);
    /// The window's size when not fullscreen (to remember between runs).
    void WindowedSize(int& w, int& h) const;

    /// Real pixels per logical pixel (below 1 in a window smaller than 1280x720).
    float OutputScale() const;
    /// Window fractions (touch positions) to logical pixels; false in the bars.
    bool WindowToLogical(float nx, float ny, float& x, float& y) const;

    /// Clears the whole window to black (the bars) and the logical screen to
    /// the clear colour.
    void BeginFrame(SDL_Color clear);
    /// Writes the whole window, bars included, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    void Present();

private:
    Video() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool cpuOpenGl_ = false;
    void (*finishFrame_)() = nullptr;  // glFinish, under the offscreen driver only
};

}  // namespace kv::render
