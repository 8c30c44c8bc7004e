/*
 * Registers three sound operations that can be called directly or by name and that change nothing
 * when they run.
 */
#include "game/level/audio_control.h"

#include "platform/reflect.h"

namespace kv {

void AudioControl::OpenSound(const std::string&) {}
void AudioControl::StopSound(const std::string&) {}
void AudioControl::StopAllSound() {}

void AudioControl::Reflect(ClassBuilder& b) {
    b.handler("OpenSound", &AudioControl::OpenSound)
        .handler("StopSound", &AudioControl::StopSound)
        .handler("StopAllSound", &AudioControl::StopAllSound);
}

KV_COMPONENT(AudioControl);

}  // namespace kv
