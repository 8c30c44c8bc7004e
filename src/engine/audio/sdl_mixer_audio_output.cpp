#include "engine/audio/sdl_mixer_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/pcm_ops.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/wav.h"
#include "platform/log.h"

namespace kv {
namespace {

// Pitches are cached in steps of half a percent: finer steps are inaudible
// and would only multiply chunks.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 200.0f));
}

}  // namespace

std::unique_ptr<SdlMixerAudioOutput> SdlMixerAudioOutput::Open(SoundBank& bank, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("audio: no audio subsystem (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        LogWarning(std::string("audio: cannot open an audio device (") + Mix_GetError() +
                   "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    channels = Mix_AllocateChannels(std::max(channels, 1));
    Log("audio: SDL_mixer output open with " + std::to_string(channels) + " channels");
    return std::unique_ptr<SdlMixerAudioOutput>(new SdlMixerAudioOutput(bank, channels));
}

SdlMixerAudioOutput::SdlMixerAudioOutput(SoundBank& bank, int channels)
    : bank_(bank), channels_(channels) {}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioOutput::ChunkFor(std::string_view clip, float pitch) {
    const auto key = std::make_pair(std::string(clip), PitchKey(pitch));
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    const PcmClip* pcm = bank_.Get(clip);
    if (!pcm || pcm->samples.empty()) return nullptr;
    const float rate = static_cast<float>(key.second) / 200.0f;
    // Loading through a WAV image lets SDL convert to whatever format the device took.
    const std::vector<uint8_t> wav = EncodeWav(rate == 1.0f ? *pcm : Resample(*pcm, rate));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        LogError("audio: cannot load clip '" + key.first + "': " + Mix_GetError());
        return nullptr;
    }
    chunks_[key] = chunk;
    return chunk;
}

int SdlMixerAudioOutput::FreeChannel() {
    for (int c = 0; c < channels_; ++c)
        if (!Mix_Playing(c)) return c;
    // All busy: take the channel of the oldest one-shot; loops (music) are kept.
    const Voice* oldest = nullptr;
    for (const auto& [id, v] : voices_)
        if (!v.loop && (!oldest || v.order < oldest->order)) oldest = &v;
    if (!oldest) return -1;
    const int channel = oldest->channel;
    Mix_HaltChannel(channel);
    return channel;
}

void SdlMixerAudioOutput::ApplyVolume(int channel, float volume) const {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * master_ * MIX_MAX_VOLUME)));
}

int SdlMixerAudioOutput::Play(std::string_view clip, float volume, bool loop, float pitch) {
    pitch = std::clamp(pitch, 0.5f, 2.0f);
    volume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    Update(0.0);
    const int channel = FreeChannel();
    if (channel < 0) return 0;
    ApplyVolume(channel, volume);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        LogWarning("audio: cannot play '" + std::string(clip) + "': " + Mix_GetError());
        return 0;
    }
    if (auto old = channelVoice_.find(channel); old != channelVoice_.end())
        voices_.erase(old->second);
    const int id = nextId_++;
    voices_[id] = Voice{channel, volume, loop, started_++};
    channelVoice_[channel] = id;
    return id;
}

void SdlMixerAudioOutput::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    channelVoice_.erase(it->second.channel);
    voices_.erase(it);
}

void SdlMixerAudioOutput::StopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
    channelVoice_.clear();
}

bool SdlMixerAudioOutput::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

void SdlMixerAudioOutput::SetVoiceVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(it->second.channel, it->second.volume);
}

void SdlMixerAudioOutput::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, v] : voices_) ApplyVolume(v.channel, v.volume);
}

void SdlMixerAudioOutput::Update(double /*realDt*/) {
    // The mixer plays on its own thread; here finished voices are forgotten.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Mix_Playing(it->second.channel) == 0) {
            channelVoice_.erase(it->second.channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

std::unique_ptr<AudioOutput> CreateSdlMixerAudioOutput(SoundBank& bank) {
    return SdlMixerAudioOutput::Open(bank);
}

std::unique_ptr<AudioOutput> CreateAudioOutput(SoundBank& bank, bool headless) {
    if (!headless) {
        if (auto sdl = SdlMixerAudioOutput::Open(bank)) return sdl;
    }
    return std::make_unique<NullAudioOutput>(bank);
}

}  // namespace kv
