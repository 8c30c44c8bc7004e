#pragma once
// SDL2_mixer output. Every clip becomes a Mix_Chunk (converted to the device
// format once, then cached per clip and pitch); each voice is a mixer channel.
// Looping voices loop on their channel, which SDL_mixer repeats seamlessly.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace kv {

class SdlMixerAudioOutput : public AudioOutput {
public:
    /// Opens the device; null (reason logged) when SDL audio or the mixer fails.
    static std::unique_ptr<SdlMixerAudioOutput> Open(SoundBank& bank, int channels = 32);
    ~SdlMixerAudioOutput() override;

    int Play(std::string_view clip, float volume, bool loop, float pitch = 1.0f) override;
    void Stop(int voice) override;
    void StopAll() override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void Update(double realDt) override;

private:
    SdlMixerAudioOutput(SoundBank& bank, int channels);
    Mix_Chunk* ChunkFor(std::string_view clip, float pitch);
    int FreeChannel();
    void ApplyVolume(int channel, float volume) const;

    struct Voice {
        int channel;
        float volume;
        bool loop;
        long order;  // start order, for stealing the oldest one-shot
    };
    SoundBank& bank_;
    int channels_;
    float master_ = 1.0f;
    int nextId_ = 1;
    long started_ = 0;
    std::map<int, Voice> voices_;
    std::map<int, int> channelVoice_;  // channel -> voice id
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;
};

}  // namespace kv
