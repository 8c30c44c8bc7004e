#pragma once
// Advances the sound output once per frame on real time and keeps the
// volume of playing sources in step with their `volume` and `mute` fields.
#include <vector>

#include "engine/scene/system.h"
#include "platform/audio.h"
#include "platform/handle.h"

namespace kv::audio {

class AudioSourceSystem : public EngineSystem {
public:
    /// A source that started a voice; watched until it falls silent.
    void Track(AudioSource& s);
    void FrameUpdate(double dt, double unscaledDt) override;

private:
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace kv::audio
