/*
 * Stands in for sound with a countdown per voice: Play enters the clip's length, Update takes real
 * time off it, and a voice counts as playing while it is in the map.
 */
#include "engine/app/silent_audio_output.h"

#include <algorithm>

#include "engine/audio/sound_bank.h"

namespace kv {

int SilentAudioOutput::Play(std::string_view clip, float, bool loop, float pitch) {
    const double seconds = bank_.Duration(clip);
    if (seconds < 0.0) return 0;  // unknown: nothing plays, as with sound
    const int id = nextId_++;
    // A 3 s clip at pitch 1.5 lasts 2 s; the clamp also rules out dividing by zero.
    voices_[id] = Voice{seconds / std::clamp(pitch, 0.5f, 2.0f), loop};
    return id;
}

void SilentAudioOutput::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioOutput::Update(double realDt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Testing loop first keeps looping voices from counting down.
        if (!it->second.loop && (it->second.remaining -= realDt) <= 0.0) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kv
