#pragma once
// Advances the sound output once per frame on real time and keeps the
// volume of playing sources in step with their `volume` and `mute` fields.
// When a scene comes in it hands the output every clip the scene's
// components name: what the output should have ready, and what it may let
// go of from the scene before. While it plays, the clips of audio sources
// near the camera are readied ahead, for an output that makes clips when
// first played: the ninja's own sounds at once, a checkpoint's bell or the
// exit gate's before the ninja reaches them.
#include <string>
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

    /// Effect, voice and jingle names in the fields of the world's components
    /// (music is left out: a level names every theme but plays one).
    static std::vector<std::string> ClipsNamedIn(const World& world);

private:
    /// The clips of the scene's sources within reach of the camera.
    std::vector<std::string> ClipsNearTheCamera() const;

    std::vector<Ref<AudioSource>> playing_;
    std::vector<Ref<AudioSource>> sources_;  // the scene's, as it came in
    int sinceLook_ = 0;
    std::string preparedScene_;
    bool prepared_ = false;
};

}  // namespace kv::audio
