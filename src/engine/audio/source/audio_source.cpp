/*
 * Turns a source's clip, volume, pitch and mute into voices on the current sound output, and holds
 * the process-wide output pointer and volume levels. Play and PlayOneShot compute a start volume,
 * ask the output for a voice id and register the source with its world's AudioSourceSystem, which
 * then follows later volume changes. An id of 0 means no voice. The levels are plain globals with
 * no lock.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/source/audio_hook.h"
#include "engine/audio/source/audio_system.h"
#include "engine/scene/world.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace kv {
namespace {

// Not owned; null selects the fallback.
AudioOutput* g_installed = nullptr;
float g_master = 1;
float g_music = 1;
float g_effects = 1;

// The bank is constructed first and therefore destroyed last, after the output built on it.
AudioOutput& Fallback() {
    static SoundBank bank;
    static NullAudioOutput out(bank);
    return out;
}

// NaN needs its own test because std::clamp would pass it through; infinities end at the bounds.
float Clean(float v, float lo, float hi, float fallback) {
    return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
}

void ReportUnknown(const std::string& clip) {
    static std::set<std::string> reported;
    if (reported.insert(clip).second)
        LogError("audio: clip '" + clip + "' is not in the sound catalogue");
}

audio::AudioSourceSystem* SystemOf(const Component& c) {
    return c.gameObject()->world().GetSystem<audio::AudioSourceSystem>();
}

}  // namespace

// The first Output() is the outgoing one and the last the incoming one, so StopAll has to come
// before the pointer changes.
void audio::SetAudioOutput(AudioOutput* output) {
    Output().StopAll();
    g_installed = output;
    Output().SetMasterVolume(g_master);
}

AudioOutput& audio::Output() {
    return g_installed ? *g_installed : Fallback();
}

void Audio::SetMasterVolume(float v) {
    g_master = Clean(v, 0, 1, 0);
    audio::Output().SetMasterVolume(g_master);
}

float Audio::masterVolume() {
    return g_master;
}

// The audio-source system brings playing voices to a new level next frame.
void Audio::SetMusicVolume(float v) {
    g_music = Clean(v, 0, 1, 1);
}
float Audio::musicVolume() {
    return g_music;
}
void Audio::SetEffectsVolume(float v) {
    g_effects = Clean(v, 0, 1, 1);
}
float Audio::effectsVolume() {
    return g_effects;
}

// A name missing from the catalogue gets the effects level.
float audio::BusVolume(std::string_view clip) {
    const ClipInfo* info = SoundBank::Find(clip);
    const bool music = info && (info->kind == ClipKind::Music || info->kind == ClipKind::Jingle);
    return music ? g_music : g_effects;
}

// Worlds tear down without OnDestroy; a deleted source must not leave a
// looping voice behind on the output that outlives it.
AudioSource::~AudioSource() {
    if (voice_ || !oneShots_.empty()) Stop();
}

// Restarts the main voice and leaves one-shots alone. The old voice is cut even when the new one
// cannot start.
void AudioSource::Play() {
    AudioOutput& out = audio::Output();
    if (voice_) out.Stop(voice_);
    voice_ = 0;
    // A source that is off cannot be heard (and OnDisable would cut it anyway).
    if (clip.empty() || !isActiveAndEnabled()) return;
    // A muted source still starts, at volume 0, so that unmuting it midway lets it be heard.
    const float v = mute ? 0.0f : Clean(volume, 0, 1, 0) * audio::BusVolume(clip);
    voice_ = out.Play(clip, v, loop, Clean(pitch, 0.5f, 2, 1));
    if (!voice_) {
        ReportUnknown(clip);
        return;
    }
    appliedVolume = v;
    if (auto* s = SystemOf(*this)) s->Track(*this);
}

// The scaled volume is clamped as a product: 0.8 times a scale of 2 gives 1, before the bus level.
void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
    if (name.empty() || !isActiveAndEnabled()) return;
    const float v = mute ? 0.0f : Clean(volume * volumeScale, 0, 1, 0) * audio::BusVolume(name);
    int id = audio::Output().Play(name, v, false, Clean(pitch, 0.5f, 2, 1));
    if (!id) {
        ReportUnknown(std::string(name));
        return;
    }
    // Finished ids are dropped before the new one is added, which keeps the list from growing with
    // every shot.
    std::erase_if(oneShots_, [](int voice) { return !audio::Output().IsPlaying(voice); });
    oneShots_.push_back(id);
    if (auto* s = SystemOf(*this)) s->Track(*this);
}

// Forgetting the ids makes a repeated call find nothing to stop, as when OnDestroy follows
// OnDisable.
void AudioSource::Stop() {
    AudioOutput& out = audio::Output();
    if (voice_) out.Stop(voice_);
    for (int id : oneShots_) out.Stop(id);
    voice_ = 0;
    oneShots_.clear();
}

// Asks the output, because voice_ keeps its id after a sound has ended by itself.
bool AudioSource::isPlaying() const {
    const AudioOutput& out = audio::Output();
    if (voice_ && out.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](int id) { return out.IsPlaying(id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A disabled or destroyed source falls silent, like a speaker unplugged.
void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

// Registering clip here also lets ClipsNamedIn find it among the string fields.
void AudioSource::Reflect(ClassBuilder& b) {
    b.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .handler("Play", &AudioSource::Play)
        .handler("Stop", &AudioSource::Stop);
}

KV_COMPONENT(AudioSource);

}  // namespace kv
