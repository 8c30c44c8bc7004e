#pragma once
// The game's sound catalogue. Every clip is synthesised by our own code:
// effects and voices from recipes in code, music and jingles from song texts
// in data/music. Clips are generated on first use and cached; generation is
// deterministic, so a clip's bytes never change between runs or machines.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    /// The clip, generated on first request. Null for an unknown name or a song
    /// text that fails to load (logged once). The pointer stays valid until
    /// `Release` of that name or the bank's destruction.
    const PcmClip* Get(std::string_view name);

    /// Length in seconds without rendering music (songs are only parsed);
    /// negative for unknown or broken clips.
    double Duration(std::string_view name);

    /// Drops a cached clip (music loops are large) and any failure note.
    void Release(std::string_view name);

    /// Every clip name, in catalogue order.
    static std::vector<std::string_view> Names();
    static std::span<const ClipInfo> Catalogue();
    /// Catalogue entry of a name, or null.
    static const ClipInfo* Find(std::string_view name);
    static std::string DefaultMusicDir();

private:
    std::string musicDir_;
    std::map<std::string, std::unique_ptr<PcmClip>, std::less<>> cache_;
    std::map<std::string, double, std::less<>> durations_;
    std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace kv
