/*
 * Renders a whole song to PCM in memory, using a master buffer and up to two send buses.
 * RenderSongWhole sizes the buses and renders the tracks one after another. RenderTrack turns
 * steps into notes, which Mix adds to the master and to the buses the track sends to. The echo is
 * mixed in before the reverb because it also feeds the reverb bus; trimming or folding and level
 * control come last. One random generator runs through all tracks, so changing the order of
 * tracks, notes or random draws changes the samples.
 */
#include "engine/audio/whole_song_render.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/loudness.h"
#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/rng.h"

namespace kv::test {

using namespace kv::music;
namespace {

using synth::StereoBuffer;

// Longest ring-out after the last step: bells, gongs and the room.
constexpr float kTailSeconds = 4.0f;

// Flattens the play order, so a section played twice appears twice and an index here is a step's
// position in the song. The pointers lead into the song, which must outlive the result.
std::vector<const Step*> TrackSteps(const Song& song, size_t track) {
    std::vector<const Step*> steps;
    steps.reserve(song.TotalSteps());
    for (size_t s : song.play)
        for (const Step& step : song.sections[s].tracks[track]) steps.push_back(&step);
    return steps;
}

// A note never starts on a step: the first moments fade in (shorter for drums,
// whose snap is the point).
std::vector<float> Softened(std::vector<float> note, float seconds) {
    // An empty note gives n = 0 and skips the loop, so the division never sees zero. The first
    // sample is multiplied by 0 and the ramp stops at (n-1)/n, just short of full level.
    const size_t n = std::min(note.size(), synth::Frames(seconds));
    for (size_t i = 0; i < n; ++i) note[i] *= static_cast<float>(i) / static_cast<float>(n);
    return note;
}

// Where a track's notes go: straight onto the master and, scaled by the
// track's sends, onto the reverb and echo buses (no per-track buffer, so a long
// song needs only the three).
struct Mix {
    StereoBuffer& master;
    StereoBuffer& reverb;
    StereoBuffer& echo;
    const Track& track;
    void Add(size_t start, const std::vector<float>& note, float pan) const {
        master.AddMono(start, note, track.volume, pan);
        if (track.reverb > 0.0f) reverb.AddMono(start, note, track.volume * track.reverb, pan);
        if (track.echo > 0.0f) echo.AddMono(start, note, track.volume * track.echo, pan);
    }
};

void RenderTrack(const Song& song, size_t trackIndex, synth::Rng& rng, const Mix& out) {
    const Track& track = song.tracks[trackIndex];
    const auto steps = TrackSteps(song, trackIndex);
    const float stepSec = song.StepSeconds();
    const bool drums = IsDrumKit(track.instrument);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = *steps[i];
        // Other kinds are skipped before any random draw, so rests and holds don't shift the
        // random sequence.
        if (step.kind != Step::Kind::Note) continue;
        float when = static_cast<float>(i) * stepSec;
        if (i % 2 == 1) when += song.swing * stepSec;
        // Slight human timing and touch; drums stay tighter than melody.
        when += rng.Range(-1.0f, 1.0f) * (drums ? 0.002f : 0.004f);
        // The jitter can put the first step before zero, for example at -0.003 s, which is no
        // valid frame position.
        when = std::max(when, 0.0f);
        const float velocity = std::clamp(step.velocity * rng.Range(0.93f, 1.07f), 0.0f, 1.0f);
        const size_t start = synth::Frames(when);
        if (drums) {
            for (char hit : step.hits)
                out.Add(start, Softened(RenderHit(track.instrument, hit, velocity, rng), 0.0005f),
                        track.pan);
            continue;
        }
        // Holds are counted across section borders because the steps are already flattened. A note
        // followed by two holds gives held = 3 and a gate of 2.85 steps.
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held]->kind == Step::Kind::Hold) ++held;
        const float gate = static_cast<float>(held) * stepSec * 0.95f;
        // Scales by the root of the note count so that chords don't swamp single notes: four notes
        // play at half velocity each.
        const float chordGain = 1.0f / std::sqrt(static_cast<float>(step.degrees.size()));
        // With three notes the pan offsets are -0.2, 0 and 0.2; a single note keeps the track's
        // own pan.
        for (size_t k = 0; k < step.degrees.size(); ++k) {
            NoteSpec note;
            note.hz = synth::MidiToHz(static_cast<float>(song.Midi(track, step.degrees[k])));
            note.gate = gate;
            note.velocity = velocity * chordGain;
            // Chord notes spread a little across the stereo field.
            const float spread =
                step.degrees.size() > 1
                    ? (static_cast<float>(k) / static_cast<float>(step.degrees.size() - 1) - 0.5f) *
                          0.4f
                    : 0.0f;
            out.Add(start, Softened(RenderNote(track.instrument, note, rng), 0.002f),
                    std::clamp(track.pan + spread, -1.0f, 1.0f));
        }
    }
}

}  // namespace

PcmClip RenderSongWhole(const Song& song) {
    const double seconds = song.Seconds();
    const size_t loopFrames = synth::Frames(static_cast<float>(seconds));
    const size_t frames = loopFrames + synth::Frames(kTailSeconds);
    auto sends = [&](float Track::*send) {
        return std::any_of(song.tracks.begin(), song.tracks.end(),
                           [&](const Track& t) { return t.*send > 0.0f; });
    };
    // A bus no track sends to stays empty rather than a song's length of silence.
    StereoBuffer master(frames),
        reverbBus(sends(&Track::reverb) || sends(&Track::echo) ? frames : 0),
        echoBus(sends(&Track::echo) ? frames : 0);
    // Seeding from the name makes repeated renders of a song draw the same timing, touch and note
    // randomness.
    synth::Rng rng(synth::HashName(song.name));
    for (size_t t = 0; t < song.tracks.size(); ++t)
        RenderTrack(song, t, rng, Mix{master, reverbBus, echoBus, song.tracks[t]});
    if (echoBus.Frames() > 0) {
        synth::ApplyEcho(echoBus, song.echoSteps * song.StepSeconds(), song.echoFeedback, 0.8f,
                         0.0f);
        reverbBus.Add(echoBus, 0, 0.5f);
        master.Add(echoBus, 0, 1.0f);
        echoBus = StereoBuffer(0);
    }
    // The dry level is 0 because the notes are already on the master; only the reverberated part
    // is added.
    if (reverbBus.Frames() > 0) {
        synth::ApplyReverb(reverbBus, {.roomSize = song.reverbRoom,
                                       .damping = 0.5f,
                                       .wet = song.reverbWet * 3.0f,
                                       .width = 1.0f,
                                       .dry = 0.0f});
        master.Add(reverbBus, 0, 1.0f);
        reverbBus = StereoBuffer(0);
    }

    // Brings the peak to 1 first, so the silence threshold below is relative to the song's loudest
    // sample.
    synth::NormalisePeak(master, 1.0f);
    if (song.loop) {
        master.FoldTail(loopFrames);
    } else {
        size_t last = master.Frames();
        // Either channel above the threshold stops the scan. A fully silent song ends with last =
        // 0 and keeps at most 0.01 s.
        while (last > 0 && std::fabs(master.left[last - 1]) < 0.0005f &&
               std::fabs(master.right[last - 1]) < 0.0005f)
            --last;
        master.Resize(std::min(master.Frames(), last + synth::Frames(0.01f)));
        master.FadeOutTail(0.05f);
    }
    synth::NormalisePeak(master, 1.0f);
    synth::ApplyLimiter(master, 0.7f, 0.25f, song.loop);
    synth::NormalisePeak(master, 0.89f);
    NormaliseLoudness(master, kMusicLoudnessLufs, 0.89f, song.loop);
    return synth::ToPcm(master);
}

}  // namespace kv::test
