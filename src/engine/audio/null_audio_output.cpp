/*
 * Simulates playback with a table of voices and the seconds each has left. `Play` looks up the
 * clip's length, adds a voice and records the event; `Update` counts voices down and drops the
 * finished ones. Stopping erases the entry, so being in the table is what playing means.
 */
#include "engine/audio/null_audio_output.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/sound_bank.h"
#include "platform/log.h"

namespace kv {

// The lookup holds a reference, so the bank must outlive this output.
NullAudioOutput::NullAudioOutput(SoundBank& bank)
    : durationOf_([&bank](std::string_view clip) { return bank.Duration(clip); }) {}

NullAudioOutput::NullAudioOutput(std::function<double(std::string_view)> durationOf)
    : durationOf_(std::move(durationOf)) {}

int NullAudioOutput::Play(std::string_view clip, float volume, bool loop, float pitch) {
    const double seconds = durationOf_ ? durationOf_(clip) : -1.0;
    if (seconds < 0.0) {
        LogWarning("audio: cannot play unknown clip '" + std::string(clip) + "'");
        // Ids start at 1, so 0 can't be mistaken for a voice.
        return 0;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    pitch = std::clamp(pitch, 0.5f, 2.0f);
    const int id = nextId_++;
    // A 3 second clip at pitch 1.5 lasts 2 seconds.
    voices_[id] = Voice{seconds / pitch, volume, loop};
    // Dropping half at once keeps the costly erase rare: at 8192 events the oldest 4096 go, and
    // the new one makes 4097.
    if (events_.size() >= kKeptEvents)
        events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
    events_.push_back(PlayEvent{std::string(clip), volume, loop, pitch, id});
    char line[160];
    std::snprintf(line, sizeof line, "audio: play %.*s volume %.2f pitch %.2f%s",
                  static_cast<int>(clip.size()), clip.data(), volume, pitch, loop ? " loop" : "");
    Log(line);
    return id;
}

void NullAudioOutput::Stop(int voice) {
    voices_.erase(voice);
}

void NullAudioOutput::StopAll() {
    voices_.clear();
}

bool NullAudioOutput::IsPlaying(int voice) const {
    return voices_.count(voice) != 0;
}

void NullAudioOutput::SetVoiceVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioOutput::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

float NullAudioOutput::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

void NullAudioOutput::Update(double realDt) {
    if (realDt <= 0.0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Loops don't count down, so they last until stopped.
        if (!it->second.loop) it->second.remaining -= realDt;
        if (!it->second.loop && it->second.remaining <= 0.0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace kv
