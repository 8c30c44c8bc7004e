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

// How long a one-shot may wait for its clip before it is dropped.
constexpr double kOneShotPatience = 0.25;
// Pitched takes of voices kept ready (a few hundred kilobytes at most).
constexpr size_t kMaxPitchedTakes = 24;
constexpr int kUnitPitch = 200;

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
    int rate = 0, deviceChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &deviceChannels);
    const bool native = rate == 44100 && format == AUDIO_S16SYS && deviceChannels == 2;
    Log("audio: SDL_mixer output open with " + std::to_string(channels) + " channels");
    return std::unique_ptr<SdlMixerAudioOutput>(new SdlMixerAudioOutput(bank, channels, native));
}

SdlMixerAudioOutput::SdlMixerAudioOutput(SoundBank& bank, int channels, bool nativeFormat)
    : bank_(bank), channels_(channels), native_(nativeFormat) {}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    for (auto& [id, v] : voices_) EndStream(v);
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.mix);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioOutput::Prefetch(const std::vector<std::string>& clips) {
    // A new scene: effects the last one named but nobody played, and this one
    // does not name, are let go (a clip asked for but never heard). What
    // played stays, as code may play it again.
    const std::set<std::string, std::less<>> next(clips.begin(), clips.end());
    for (const std::string& name : named_) {
        if (next.count(name) || played_.count(name)) continue;
        const ClipInfo* info = SoundBank::Find(name);
        if (!info || info->kind == ClipKind::Music || info->kind == ClipKind::Jingle) continue;
        bool busy = false;
        for (const auto& [id, v] : voices_) busy |= v.key.first == name;
        if (busy) continue;
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            if (it->first.first != name) {
                ++it;
                continue;
            }
            Mix_FreeChunk(it->second.mix);
            it = chunks_.erase(it);
        }
        bank_.Release(name);
    }
    named_ = next;
    // Effects are synthesised when first played: a few milliseconds on the
    // worker, which the voice waits for, instead of every effect a scene
    // names held from its start (most of a level's are never heard in a
    // visit). Jingles may need a song rendered, far longer: put in the song
    // cache now, to be read back when played, or without one held ready.
    std::vector<std::string> songs;
    const bool onDisk = bank_.StreamsSongs();
    for (const std::string& name : clips) {
        const ClipInfo* info = SoundBank::Find(name);
        if (!info || info->kind != ClipKind::Jingle) continue;
        if (onDisk && bank_.StreamSong(name).state != SoundBank::SongStream::State::Unavailable)
            continue;
        songs.push_back(name);
    }
    bank_.Prefetch(songs);
}

void SdlMixerAudioOutput::Ready(const std::vector<std::string>& clips) {
    // Let go like any clip the scene names, if it never plays.
    named_.insert(clips.begin(), clips.end());
    bank_.Prefetch(clips);
}

Mix_Chunk* SdlMixerAudioOutput::ChunkFor(const ChunkKey& key) {
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        it->second.lastUse = started_;
        return it->second.mix;
    }
    const PcmClip* pcm = bank_.TryGet(key.first);
    if (!pcm || pcm->samples.empty()) return nullptr;
    const float rate = static_cast<float>(key.second) / 200.0f;
    Chunk chunk;
    chunk.lastUse = started_;
    if (rate != 1.0f) chunk.pitched = Resample(*pcm, rate);
    const PcmClip& play = rate == 1.0f ? *pcm : chunk.pitched;
    if (native_) {
        // The device takes our samples as they are: play them in place.
        chunk.mix =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(play.samples.data())),
                              static_cast<Uint32>(play.samples.size() * sizeof(int16_t)));
    } else {
        // Through a WAV image SDL converts to whatever format the device took.
        const std::vector<uint8_t> wav = EncodeWav(play);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        chunk.mix = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        chunk.pitched = {};
    }
    if (!chunk.mix) {
        LogError("audio: cannot load clip '" + key.first + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* mix = chunk.mix;
    // A pitched take moved into the map keeps its samples' address.
    chunks_.emplace(key, std::move(chunk));
    if (rate != 1.0f) TrimPitched();
    return mix;
}

int SdlMixerAudioOutput::FreeChannel() {
    for (int c = 0; c < channels_; ++c)
        if (!Mix_Playing(c)) return c;
    // All busy: take the channel of the oldest one-shot; loops (music) are kept.
    const Voice* oldest = nullptr;
    for (const auto& [id, v] : voices_)
        if (v.channel >= 0 && !v.loop && (!oldest || v.order < oldest->order)) oldest = &v;
    if (!oldest) return -1;
    const int channel = oldest->channel;
    Mix_HaltChannel(channel);
    return channel;
}

void SdlMixerAudioOutput::ApplyVolume(int channel, float volume) const {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * master_ * MIX_MAX_VOLUME)));
}

bool SdlMixerAudioOutput::Streaming() const {
    auto it = voices_.find(streamVoice_);
    return it != voices_.end() && it->second.music != nullptr;
}

bool SdlMixerAudioOutput::StartStream(Voice& v) {
    const SoundBank::SongStream file = bank_.StreamSong(v.key.first);
    if (file.state == SoundBank::SongStream::State::Pending) return false;
    Mix_Music* music = file.state == SoundBank::SongStream::State::Ready
                           ? Mix_LoadMUS(file.path.c_str())
                           : nullptr;
    // The level first, so the first buffer is not played at the last theme's.
    if (music) Mix_VolumeMusic(static_cast<int>(std::lround(v.volume * master_ * MIX_MAX_VOLUME)));
    if (music && Mix_PlayMusic(music, v.loop ? -1 : 1) == 0) {
        v.music = music;
        v.order = started_++;
        played_.insert(v.key.first);
        return true;
    }
    if (file.state == SoundBank::SongStream::State::Ready)
        LogWarning("audio: cannot stream '" + v.key.first + "' (" + Mix_GetError() +
                   "); it plays from memory");
    if (music) Mix_FreeMusic(music);
    // Played from memory like any clip instead.
    v.streamed = false;
    streamVoice_ = 0;
    return false;
}

void SdlMixerAudioOutput::EndStream(Voice& v) {
    if (!v.streamed) return;
    if (v.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(v.music);
        v.music = nullptr;
    }
    v.streamed = false;
    streamVoice_ = 0;
}

SdlMixerAudioOutput::Started SdlMixerAudioOutput::Start(int id, Voice& v) {
    if (v.streamed) {
        if (StartStream(v)) return Started::Yes;
        if (v.streamed) return Started::Waiting;  // its file is still being rendered
    }
    Mix_Chunk* chunk = ChunkFor(v.key);
    if (!chunk) return Started::Waiting;
    const int channel = FreeChannel();
    if (channel < 0) return Started::Refused;
    ApplyVolume(channel, v.volume);
    if (Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0) < 0) {
        LogWarning("audio: cannot play '" + v.key.first + "': " + Mix_GetError());
        return Started::Refused;
    }
    if (auto old = channelVoice_.find(channel); old != channelVoice_.end() && old->second != id) {
        const ChunkKey oldKey = voices_[old->second].key;
        voices_.erase(old->second);
        Forget(oldKey);
    }
    v.channel = channel;
    played_.insert(v.key.first);
    v.order = started_++;
    channelVoice_[channel] = id;
    return Started::Yes;
}

int SdlMixerAudioOutput::Play(std::string_view clip, float volume, bool loop, float pitch) {
    pitch = std::clamp(pitch, 0.5f, 2.0f);
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (bank_.Failed(clip)) {
        bank_.TryGet(clip);  // reports it once
        return 0;
    }
    Update(0.0);
    const int id = nextId_++;
    Voice v{{std::string(clip), PitchKey(pitch)}, -1, volume, loop, 0};
    const ClipInfo* info = SoundBank::Find(clip);
    if (info && info->kind == ClipKind::Music && v.key.second == kUnitPitch && streamVoice_ == 0 &&
        bank_.StreamsSongs()) {
        v.streamed = true;
        streamVoice_ = id;
    }
    const Started started = Start(id, v);
    if (started == Started::Yes) {
        voices_[id] = std::move(v);
        return id;
    }
    if (bank_.Failed(clip) || (started == Started::Refused && !loop)) {
        EndStream(v);
        return 0;  // broken, or no channel
    }
    // Still being synthesised: the voice waits (and counts as playing).
    voices_[id] = std::move(v);
    return id;
}

void SdlMixerAudioOutput::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const ChunkKey key = it->second.key;
    EndStream(it->second);
    if (it->second.channel >= 0) {
        Mix_HaltChannel(it->second.channel);
        channelVoice_.erase(it->second.channel);
    }
    voices_.erase(it);
    Forget(key);
}

void SdlMixerAudioOutput::StopAll() {
    for (auto& [id, v] : voices_) EndStream(v);
    Mix_HaltChannel(-1);
    std::vector<ChunkKey> keys;
    for (auto& [id, v] : voices_) keys.push_back(v.key);
    voices_.clear();
    channelVoice_.clear();
    for (auto& k : keys) Forget(k);
}

bool SdlMixerAudioOutput::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (it->second.music) return Mix_PlayingMusic() != 0;
    return it->second.channel < 0 || Mix_Playing(it->second.channel) != 0;
}

void SdlMixerAudioOutput::SetVoiceVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    if (it->second.channel >= 0) ApplyVolume(it->second.channel, it->second.volume);
    if (it->second.music)
        Mix_VolumeMusic(
            static_cast<int>(std::lround(it->second.volume * master_ * MIX_MAX_VOLUME)));
}

void SdlMixerAudioOutput::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, v] : voices_) {
        if (v.channel >= 0) ApplyVolume(v.channel, v.volume);
        if (v.music)
            Mix_VolumeMusic(static_cast<int>(std::lround(v.volume * master_ * MIX_MAX_VOLUME)));
    }
}

void SdlMixerAudioOutput::Update(double realDt) {
    // The mixer plays on its own thread; here finished voices are forgotten
    // and waiting ones start once their clip is ready.
    std::vector<ChunkKey> ended;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.music) {
            if (Mix_PlayingMusic() == 0) {
                EndStream(v);
                ended.push_back(v.key);
                it = voices_.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        if (v.streamed) {
            // Waiting for its file; a song that turns out broken is dropped.
            if (bank_.Failed(v.key.first)) {
                EndStream(v);
                ended.push_back(v.key);
                it = voices_.erase(it);
                continue;
            }
            if (StartStream(v) || v.streamed) {
                ++it;
                continue;
            }
            // It cannot stream: from here on it waits like any clip.
        }
        if (v.channel >= 0) {
            if (Mix_Playing(v.channel) == 0) {
                channelVoice_.erase(v.channel);
                ended.push_back(v.key);
                it = voices_.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        v.waited += realDt;
        // A one-shot heard late would be out of place: it is dropped.
        const bool stale = !v.loop && v.waited > kOneShotPatience;
        if (bank_.Failed(v.key.first) || stale || Start(it->first, v) == Started::Refused) {
            ended.push_back(v.key);
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
    for (auto& k : ended) Forget(k);
}

void SdlMixerAudioOutput::Forget(const ChunkKey& key) {
    for (const auto& [id, v] : voices_)
        if (v.key == key) return;
    const ClipInfo* info = SoundBank::Find(key.first);
    // Themes are megabytes, and a jingle one: the next play reads them back
    // from the song cache (jingles only when there is one, as rendering one
    // again could outlast a one-shot's patience).
    const bool song = info && (info->kind == ClipKind::Music ||
                               (info->kind == ClipKind::Jingle && bank_.StreamsSongs()));
    if (!song) return;
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        Mix_FreeChunk(it->second.mix);
        chunks_.erase(it);
    }
    for (const auto& [k, c] : chunks_)
        if (k.first == key.first) return;
    bank_.Release(key.first);
}

void SdlMixerAudioOutput::TrimPitched() {
    // Voices vary their pitch on every play; keep the most recent takes only.
    size_t pitched = 0;
    for (const auto& [k, c] : chunks_) pitched += k.second != kUnitPitch;
    while (pitched > kMaxPitchedTakes) {
        auto victim = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            if (it->first.second == kUnitPitch) continue;
            bool busy = false;
            for (const auto& [id, v] : voices_) busy |= v.key == it->first;
            if (!busy && (victim == chunks_.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        }
        if (victim == chunks_.end()) return;
        Mix_FreeChunk(victim->second.mix);
        chunks_.erase(victim);
        --pitched;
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
