#pragma once
// The engine's sound output: plays catalogue clips (SoundBank names) as
// voices. Engine-internal; the game reaches sound through the audio-source
// component built on top of this.
//
// Contract for whoever builds sources on it:
//  - `Play` returns a voice id > 0, or 0 when nothing plays (unknown clip, no
//    free channel). Ids are never reused by one output, so a stale id is simply
//    "not playing"; `Stop`, `SetVoiceVolume` on it do nothing.
//  - A voice whose clip is still being synthesised starts when it is ready
//    (a one-shot only if that is soon); meanwhile it counts as playing.
//  - A one-shot voice ends by itself after the clip's length divided by its
//    pitch; a looping voice plays until `Stop`/`StopAll`.
//  - The heard level is voice volume times master volume, both clamped to 0..1.
//  - Pitch is a playback-rate factor (clamped to 0.5..2): 1.05 is a little
//    higher and shorter. Use it to vary repeated voice cues.
//  - Audio runs on real time: game pause (time scale 0) does not stop voices;
//    the caller stops or silences them if it wants to.
//  - `Update` must be called once per frame with real seconds; it retires
//    finished voices (and, headless, is what advances them).
//  - One thread: call everything from the main loop.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class SoundBank;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int Play(std::string_view clip, float volume, bool loop, float pitch = 1.0f) = 0;
    virtual void Stop(int voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    virtual void Update(double realDt) = 0;
    /// Clips a scene names: the output readies what takes long to make
    /// (songs) and may let go of what the previous scene named.
    virtual void Prefetch(const std::vector<std::string>& /*clips*/) {}
    /// Whether `Ready` does anything (an output that synthesises clips when
    /// first played): whether to look for what is about to play.
    virtual bool ReadiesAhead() const { return false; }
    /// Clips likely to play soon (their sources are near): made ready now,
    /// so their first play does not wait for them.
    virtual void Ready(const std::vector<std::string>& /*clips*/) {}
};

/// The SDL2_mixer output, or null when there is no usable audio device (the
/// reason is logged); the caller then falls back to `NullAudioOutput`.
/// `bank` must outlive the output.
std::unique_ptr<AudioOutput> CreateSdlMixerAudioOutput(SoundBank& bank);

/// The window build's choice: SDL2_mixer when a device opens, otherwise the
/// null output. Headless runs always get the null output.
std::unique_ptr<AudioOutput> CreateAudioOutput(SoundBank& bank, bool headless);

}  // namespace kv
