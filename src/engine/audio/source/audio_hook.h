#pragma once
// Which sound output the audio sources play through. The runtime installs
// one (SDL_mixer in the window build, NullAudioOutput headless) and keeps it
// alive while worlds run; with none installed, sources fall back to a
// recording NullAudioOutput over the sound catalogue, which logs each play.
// The audio-source system calls the output's Update once per frame with real
// seconds; nobody else should.
#include "engine/audio/audio_output.h"

namespace kv::audio {

/// Passing null returns to the fallback. Sounds playing on the previous
/// output are stopped first; the master volume carries over.
void SetAudioOutput(AudioOutput* output);
/// The output in use (never null).
AudioOutput& Output();
/// The music volume for music and jingles, the effects volume for the rest.
float BusVolume(std::string_view clip);

}  // namespace kv::audio
