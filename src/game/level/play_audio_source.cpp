/*
 * Plays the referenced audio source when the PlayAudio handler is called, and stays silent while
 * the reference is empty.
 */
#include "game/level/play_audio_source.h"

#include "platform/reflect.h"

namespace kv {

void PlayAudioSource::PlayAudio() {
    if (AudioSource* s = SoundSource.get()) s->Play();
}

void PlayAudioSource::Reflect(ClassBuilder& b) {
    b.field("SoundSource", &PlayAudioSource::SoundSource)
        .handler("PlayAudio", &PlayAudioSource::PlayAudio);
}

KV_COMPONENT(PlayAudioSource);

}  // namespace kv
