#pragma once
// SDL's offscreen video driver for tests that render: no display needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kv::test {

/// The graphics drivers behind SDL (Mesa, LLVM, EGL) keep allocations for the
/// life of the process and unload before the leak check, so their leaks cannot
/// even be named; a sanitizer build ignores what the calling thread allocates
/// while one of these lives. Our own leaks stay checked by the other tests.
class DriverLeaksIgnored {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() {
        __lsan_disable();
    }
    ~DriverLeaksIgnored() {
        __lsan_enable();
    }
#endif
    DriverLeaksIgnored(const DriverLeaksIgnored&) = delete;
    DriverLeaksIgnored& operator=(const DriverLeaksIgnored&) = delete;
#if !defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() = default;
#endif
};

/// The environment for a child kavelor that uses a display driver: in a
/// sanitizer build its driver leaks must not turn its exit code into
/// LeakSanitizer's.
inline std::string ChildAsanOptions() {
    const char* current = std::getenv("ASAN_OPTIONS");
    std::string opts = current ? current : "";
    if (!opts.empty()) opts += ":";
    return opts + "detect_leaks=0";
}

/// Starts SDL video on the offscreen driver (set before SDL_Init, as SDL
/// reads it there); a test skips only when the driver cannot start at all.
class OffscreenVideo {
public:
    OffscreenVideo() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (!ok_) error_ = SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    ~OffscreenVideo() {
        IMG_Quit();
        if (ok_) SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    DriverLeaksIgnored leaks_;  // first: covers SDL_Init to SDL_Quit
    bool ok_ = false;
    std::string error_;
};

/// A PNG read back into straight RGBA bytes.
class Picture {
public:
    explicit Picture(const std::filesystem::path& png) {
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        if (!raw) return;
        surf_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~Picture() {
        if (surf_) SDL_FreeSurface(surf_);
    }
    bool loaded() const { return surf_ != nullptr; }
    int width() const { return surf_->w; }
    int height() const { return surf_->h; }
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surf_->pixels) + y * surf_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool IsBlack(int x, int y) const {
        SDL_Color c = At(x, y);
        return c.r < 8 && c.g < 8 && c.b < 8;
    }

private:
    SDL_Surface* surf_ = nullptr;
};

}  // namespace kv::test
