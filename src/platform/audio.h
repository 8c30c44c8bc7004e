#pragma once
// Sound sources. Clips are named entries of the game's sound catalogue
// ("coin_pickup"); clip lists on game components are plain
// std::vector<std::string> fields, an empty name is silence. Audio runs on
// real time: pausing the game (time scale 0) does not stop playing sounds.
// The headless runner plays nothing but logs every sound it would play
// ("audio: play CLIP ..."), so traces and tests can assert sounds.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace kv {

class ClassBuilder;

class AudioSource : public Component {
public:
    ~AudioSource() override;
    std::string clip;
    /// 0..1, multiplied by the music or effects volume and the master volume;
    /// changes apply to a playing clip.
    float volume = 1;
    /// Playback rate 0.5..2 (higher and shorter above 1).
    float pitch = 1;
    bool loop = false;
    /// Plays `clip` whenever the source becomes enabled and active.
    bool playOnAwake = false;
    bool mute = false;

    /// (Re)starts `clip` from its beginning; nothing when it is empty,
    /// unknown (reported once) or the source is disabled or inactive.
    void Play();
    void Stop();
    /// Whether `clip` (or a one-shot started here) is still sounding.
    bool isPlaying() const;
    /// Plays a clip once over whatever the source is playing (not when the
    /// source is off); Stop ends it too.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Reflect(ClassBuilder& b);

    /// Voice ids in the engine's output (engine side).
    int voice() const { return voice_; }
    const std::vector<int>& oneShotVoices() const { return oneShots_; }
    float appliedVolume = -1;  // engine side: the volume last sent to the voice

private:
    int voice_ = 0;
    std::vector<int> oneShots_;
};

namespace Audio {
/// The level of everything heard, 0..1 (the listener's volume).
void SetMasterVolume(float volume);
float masterVolume();
/// Under the master: the level of music and jingles, and of everything else
/// (effects, voices, loops), 0..1. A change reaches sounds already playing.
void SetMusicVolume(float volume);
float musicVolume();
void SetEffectsVolume(float volume);
float effectsVolume();
}  // namespace Audio

}  // namespace kv
