#pragma once
// The window build's output when there is no sound (--mute, or no audio
// device): voices last as long as their clips, so game code that waits for a
// sound to end behaves as with sound, but nothing is heard or logged. (The
// headless null output logs every play for traces; a player's terminal
// needs none of that.)
#include <map>

#include "engine/audio/audio_output.h"

namespace kv {

class SoundBank;

class SilentAudioOutput : public AudioOutput {
public:
    explicit SilentAudioOutput(SoundBank& bank) : bank_(bank) {}

    int Play(std::string_view clip, float volume, bool loop, float pitch = 1.0f) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void StopAll() override { voices_.clear(); }
    bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void SetVoiceVolume(int, float) override {}
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void Update(double realDt) override;

private:
    struct Voice {
        double remaining;
        bool loop;
    };
    SoundBank& bank_;
    std::map<int, Voice> voices_;
    float master_ = 1.0f;
    int nextId_ = 1;
};

}  // namespace kv
