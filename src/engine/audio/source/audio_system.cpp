#include "engine/audio/source/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/source/audio_hook.h"

namespace kv::audio {

void AudioSourceSystem::Track(AudioSource& s) {
    for (auto& r : playing_)
        if (r.get() == &s) return;
    playing_.emplace_back(&s);
}

void AudioSourceSystem::FrameUpdate(double /*dt*/, double unscaledDt) {
    AudioOutput& out = Output();
    out.Update(unscaledDt);
    std::erase_if(playing_, [&](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s || !s->isPlaying()) return true;
        const float v = s->mute || std::isnan(s->volume) ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);
        if (v != s->appliedVolume) {
            s->appliedVolume = v;
            if (s->voice()) out.SetVoiceVolume(s->voice(), v);
        }
        return false;
    });
}

KV_SYSTEM(AudioSourceSystem, 400);

}  // namespace kv::audio
