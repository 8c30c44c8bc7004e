#pragma once
// Plays one sound on demand: a target for animation events and buttons.
#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

class PlayAudioSource : public Component {
public:
    Ref<AudioSource> SoundSource;

    void PlayAudio();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
