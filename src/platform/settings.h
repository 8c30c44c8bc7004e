#pragma once
// The player's settings beyond the game's own saved keys, kept in the save
// store under keys of their own ("AudioValue", the master volume, stays the
// game's). Every setting is read where it acts, so a change shows at once:
// volumes through ApplyAudio, the window settings by the window each frame,
// flashing and shake by what draws them.
namespace kv::Settings {

inline constexpr const char* kMusicVolume = "opt_music_volume";        // float 0..1, 1
inline constexpr const char* kEffectsVolume = "opt_sfx_volume";        // float 0..1, 1
inline constexpr const char* kFullscreen = "gfx_fullscreen";           // int 0/1, 0
inline constexpr const char* kVsync = "gfx_vsync";                     // int 0/1, 1
inline constexpr const char* kFrameCap = "gfx_frame_cap";              // int fps, see below
inline constexpr const char* kReduceFlashing = "opt_reduce_flashing";  // int 0/1, 0
inline constexpr const char* kScreenShake = "opt_screen_shake";        // int 0/1, 1

/// Frame caps a player picks from; 0 is none (vsync alone paces the window).
/// Absent, the game's own target frame rate holds.
inline constexpr int kFrameCaps[] = {30, 60, 120, 144, 0};

float musicVolume();
float effectsVolume();
bool reduceFlashing();
bool screenShake();
/// The frame cap the player chose, or -1 when they chose none of kFrameCaps.
int frameCap();

/// Hands the saved music and effect volumes to the mixer.
void ApplyAudio();

}  // namespace kv::Settings
