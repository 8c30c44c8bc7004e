#pragma once
// SDL2_mixer output. A music theme streams from its file in the song cache
// through SDL_mixer's music player (one at a time; the file is read as it
// plays, so no theme is held in memory). Every other clip becomes a
// Mix_Chunk, cached per clip and pitch; each voice is a mixer channel.
// Looping voices loop on their channel, which SDL_mixer repeats seamlessly.
// Chunks play the bank's samples in place when the device took our format;
// songs' chunks (a second theme at once, or no song cache) and their
// samples are let go as soon as no voice plays them.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/synth/pcm_clip.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
    void Prefetch(const std::vector<std::string>& clips) override;
    bool ReadiesAhead() const override { return true; }
    void Ready(const std::vector<std::string>& clips) override;

    /// Chunks held (tests, memory checks).
    size_t ChunkCount() const { return chunks_.size(); }
    /// Whether a voice plays from a file through the music player.
    bool Streaming() const;

private:
    using ChunkKey = std::pair<std::string, int>;  // clip, pitch step
    struct Chunk {
        Mix_Chunk* mix = nullptr;
        PcmClip pitched;  // resampled samples the chunk plays (empty at pitch 1)
        long lastUse = 0;
    };
    struct Voice {
        ChunkKey key;
        int channel;  // -1 while the clip is being synthesised
        float volume;
        bool loop;
        long order;  // start order, for stealing the oldest one-shot
        double waited = 0;
        bool streamed = false;       // plays (or waits to play) through the music player
        Mix_Music* music = nullptr;  // while it plays from its file
    };

    SdlMixerAudioOutput(SoundBank& bank, int channels, bool nativeFormat);
    /// The chunk when the clip is ready, else null (never waits).
    Mix_Chunk* ChunkFor(const ChunkKey& key);
    enum class Started {
        Yes,
        Waiting,  // its clip or file is not ready yet
        Refused,  // ready, but no channel took it
    };
    Started Start(int id, Voice& v);
    /// Starts a streamed voice when its file is ready; false while it is not.
    /// A song that cannot stream is turned into a chunk voice.
    bool StartStream(Voice& v);
    void EndStream(Voice& v);
    int FreeChannel();
    void ApplyVolume(int channel, float volume) const;
    /// Frees chunks no voice needs: music at once, pitched takes past a few.
    void Forget(const ChunkKey& key);
    void TrimPitched();

    SoundBank& bank_;
    int channels_;
    bool native_;  // the device plays 44.1 kHz signed 16-bit stereo
    float master_ = 1.0f;
    int nextId_ = 1;
    long started_ = 0;
    std::map<int, Voice> voices_;
    std::map<int, int> channelVoice_;  // channel -> voice id
    std::map<ChunkKey, Chunk> chunks_;
    int streamVoice_ = 0;                        // the voice that has the music player, 0 for none
    std::set<std::string, std::less<>> named_;   // clips the current scene names
    std::set<std::string, std::less<>> played_;  // clips that ever played
};

}  // namespace kv
