#pragma once
// The game's sound catalogue. Every clip is synthesised by our own code:
// effects and voices from recipes in code, music and jingles from song texts
// in data/music. Clips are generated on first use and cached; generation is
// deterministic, so a clip's bytes never change between runs or machines.
//
// A frame must never wait for synthesis: players ask with TryGet, which
// hands the work to one of the bank's two worker threads (effects and songs
// read back from the song cache, which take milliseconds, and songs to
// render, which take seconds, so an effect never waits behind a song), and
// scenes Prefetch what they know they need. Get renders
// on the caller's thread (tests, tools).
// Lengths come from a stored table, so they never need a render either.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/song_cache.h"
#include "engine/audio/synth/pcm_clip.h"

namespace kv {

enum class ClipKind {
    Effect,  // one-shot sound effect, under 3 s
    Voice,   // one-shot vocal cue; callers vary its pitch per play
    Loop,    // short effect meant to loop while a source plays (wall slide)
    Jingle,  // one-shot musical phrase, under 6 s
    Music,   // seamless music loop, 30-60 s
};

struct ClipInfo {
    std::string_view name;
    ClipKind kind;
    std::string_view description;
};

class SoundBank {
public:
    /// `musicDir` holds the song texts `<clip name>.txt` of music and jingles.
    explicit SoundBank(std::string musicDir = DefaultMusicDir());
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The clip, generated now on first request (or waited for when the
    /// worker is already at it). Null for an unknown name or a song text that
    /// fails to load (logged once). The pointer stays valid until `Release`
    /// of that name or the bank's destruction.
    const PcmClip* Get(std::string_view name);
    /// The clip if it is ready; otherwise null at once, with the clip queued
    /// for the worker. Never waits.
    const PcmClip* TryGet(std::string_view name);
    /// Whether the clip can never come (unknown name, unreadable song).
    bool Failed(std::string_view name);
    /// Queues clips for the worker (unknown names are skipped).
    void Prefetch(const std::vector<std::string>& names);

    /// Length in seconds without rendering (a stored table; music is only
    /// parsed); negative for unknown or broken clips.
    double Duration(std::string_view name);

    /// Drops a cached clip (music loops are large), any failure note and a
    /// queued render of it.
    void Release(std::string_view name);
    /// Keeps rendered songs on disk between runs (off unless set).
    void SetSongCache(audio::SongCache cache);

    /// A song (music or jingle) as a file to stream rather than samples to
    /// hold: the song cache's WAV of it. While it is not on disk the worker
    /// renders it there, straight from the synthesiser to the file (nothing
    /// song-sized in memory). Never waits.
    struct SongStream {
        enum class State {
            Pending,      // being rendered to disk: ask again later
            Ready,        // `path` holds it
            Unavailable,  // no song cache, not a song, or the disk failed: use Get/TryGet
        };
        State state = State::Unavailable;
        std::string path;
    };
    SongStream StreamSong(std::string_view name);
    bool StreamsSongs();
    /// Has the worker render, when it has nothing else to do, every song not
    /// yet in the song cache, keeping none of them in memory: later scenes
    /// then read their music back instead of synthesising it.
    void WarmSongCache();
    /// Clips held in memory, and their bytes.
    size_t CachedCount();
    size_t CachedBytes();

    /// Every clip name, in catalogue order.
    static std::vector<std::string_view> Names();
    static std::span<const ClipInfo> Catalogue();
    /// Catalogue entry of a name, or null.
    static const ClipInfo* Find(std::string_view name);
    static std::string DefaultMusicDir();

private:
    struct Rendered {
        std::unique_ptr<PcmClip> clip;
        std::string error;  // when clip is null
        bool warning = false;
    };
    /// Thread-free: touches nothing of the bank but constants.
    Rendered Render(std::string_view name) const;
    /// Renders a song into the song cache unless it is there already (thread-free).
    struct OnDisk {
        std::string path;   // empty when it could not be put on disk
        std::string error;  // the song itself is broken
    };
    OnDisk RenderToDisk(const std::string& name) const;
    /// With mu_ held: the cached clip, or null after logging a failure once.
    const PcmClip* Lookup(std::string_view name, bool& known);
    void Keep(const std::string& name, Rendered r);
    /// The worker of effects, or with `songs` of songs (to memory, then to disk).
    void WorkerLoop(bool songs);
    /// With mu_ held: the queue a clip's render waits in.
    std::deque<std::string>& QueueOf(std::string_view name);
    /// With mu_ held: starts a worker if needed and tells it of new work.
    void Wake(bool songs);

    std::string musicDir_;
    audio::SongCache songCache_;
    std::mutex mu_;
    std::condition_variable done_;  // a render finished
    std::condition_variable work_;  // the queue grew or the bank closes
    std::map<std::string, std::unique_ptr<PcmClip>, std::less<>> cache_;
    std::map<std::string, double, std::less<>> durations_;
    std::map<std::string, std::string, std::less<>> failed_;  // name -> message not yet logged
    std::deque<std::string> queue_;                           // effects to synthesise
    std::deque<std::string> songQueue_;                       // songs to hold in memory
    std::deque<std::string> warm_;                            // songs to put in the song cache
    std::map<std::string, std::string, std::less<>> onDisk_;  // song -> its cache file
    std::set<std::string, std::less<>> notOnDisk_;            // the song cache could not take these
    std::set<std::string, std::less<>> rendering_;            // taken by the worker
    std::thread worker_;                                      // effects
    std::thread songWorker_;                                  // songs
    bool closing_ = false;
};

}  // namespace kv
