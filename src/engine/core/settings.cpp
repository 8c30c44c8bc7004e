/*
 * Reads the player's preferences as typed settings, with a fallback for an absent or unusable
 * value, and passes the two volumes to the audio layer. No value is kept here, so ApplyAudio has
 * to run again after a volume changes.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/prefs.h"

namespace kv {
namespace {
// A value saved out of range reads as the nearest valid one.
float Volume(const char* key) {
    const float v = Prefs::GetFloat(key, 1.0f);
    // NaN is tested first because clamp only compares and would let it through.
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

float Settings::musicVolume() {
    return Volume(kMusicVolume);
}
float Settings::effectsVolume() {
    return Volume(kEffectsVolume);
}
bool Settings::reduceFlashing() {
    return Prefs::GetInt(kReduceFlashing, 0) != 0;
}
bool Settings::screenShake() {
    return Prefs::GetInt(kScreenShake, 1) != 0;
}
int Settings::frameCap() {
    if (!Prefs::HasKey(kFrameCap)) return -1;
    const int fps = Prefs::GetInt(kFrameCap, -1);
    // A stored rate that is not in kFrameCaps reads as -1, like an absent one.
    for (int c : kFrameCaps)
        if (c == fps) return fps;
    return -1;
}

void Settings::ApplyAudio() {
    Audio::SetMusicVolume(musicVolume());
    Audio::SetEffectsVolume(effectsVolume());
}

}  // namespace kv
