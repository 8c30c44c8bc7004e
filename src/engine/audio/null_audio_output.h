#pragma once
// The headless output: nothing is heard, everything is recorded. Voices last
// exactly the clip's length (over pitch) on the clock that `Update` advances,
// so runs and tests are deterministic.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace kv {

struct PlayEvent {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    float pitch = 1.0f;
    int voice = 0;
};

class NullAudioOutput : public AudioOutput {
public:
    /// Clip lengths come from the bank (music is parsed, not rendered).
    explicit NullAudioOutput(SoundBank& bank);
    /// Clip lengths from a function: seconds, negative for an unknown clip.
    explicit NullAudioOutput(std::function<double(std::string_view)> durationOf);

    int Play(std::string_view clip, float volume, bool loop, float pitch = 1.0f) override;
    void Stop(int voice) override;
    void StopAll() override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void Update(double realDt) override;

    /// The successful plays, in order: all of them up to kKeptEvents, then at
    /// least the latest kKeptEvents / 2 (a long headless run must not grow).
    static constexpr size_t kKeptEvents = 8192;
    const std::vector<PlayEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    /// Volume of a playing voice, or negative when it is not playing.
    float VoiceVolume(int voice) const;
    size_t PlayingCount() const { return voices_.size(); }

private:
    struct Voice {
        double remaining;  // seconds; ignored for loops
        float volume;
        bool loop;
    };
    std::function<double(std::string_view)> durationOf_;
    std::map<int, Voice> voices_;
    std::vector<PlayEvent> events_;
    float master_ = 1.0f;
    int nextId_ = 1;
};

}  // namespace kv
