#include "engine/audio/music/song_mix.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/rng.h"

namespace kv::music {
namespace {

using synth::StereoBuffer;

// Longest ring-out after the last step: bells, gongs and the room.
constexpr float kTailSeconds = 4.0f;

// One sounding note or drum hit. Notes take their random numbers as if the
// song were rendered track after track, note after note, so the order they
// are rendered in (by time) changes nothing.
struct Note {
    size_t track;
    size_t start;  // frame
    uint64_t rng;  // generator state the note renders with
    float pan;
    char hit;       // drum letter; 0 for a melodic note
    NoteSpec spec;  // melodic note; for a hit only the velocity
};

std::vector<const Step*> TrackSteps(const Song& song, size_t track) {
    std::vector<const Step*> steps;
    steps.reserve(song.TotalSteps());
    for (size_t s : song.play)
        for (const Step& step : song.sections[s].tracks[track]) steps.push_back(&step);
    return steps;
}

void ScheduleTrack(const Song& song, size_t trackIndex, synth::Rng& rng, std::vector<Note>& out) {
    const Track& track = song.tracks[trackIndex];
    const auto steps = TrackSteps(song, trackIndex);
    const float stepSec = song.StepSeconds();
    const bool drums = IsDrumKit(track.instrument);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = *steps[i];
        if (step.kind != Step::Kind::Note) continue;
        float when = static_cast<float>(i) * stepSec;
        if (i % 2 == 1) when += song.swing * stepSec;
        // Slight human timing and touch; drums stay tighter than melody.
        when += rng.Range(-1.0f, 1.0f) * (drums ? 0.002f : 0.004f);
        when = std::max(when, 0.0f);
        const float velocity = std::clamp(step.velocity * rng.Range(0.93f, 1.07f), 0.0f, 1.0f);
        const size_t start = synth::Frames(when);
        if (drums) {
            for (char hit : step.hits) {
                NoteSpec spec;
                spec.velocity = velocity;
                out.push_back({trackIndex, start, rng.state(), track.pan, hit, spec});
                rng.Skip(HitRngDraws(track.instrument, hit));
            }
            continue;
        }
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held]->kind == Step::Kind::Hold) ++held;
        const float gate = static_cast<float>(held) * stepSec * 0.95f;
        const float chordGain = 1.0f / std::sqrt(static_cast<float>(step.degrees.size()));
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
            out.push_back({trackIndex, start, rng.state(),
                           std::clamp(track.pan + spread, -1.0f, 1.0f), 0, note});
            rng.Skip(NoteRngDraws(track.instrument, note));
        }
    }
}

// A note never starts on a step: the first moments fade in (shorter for drums,
// whose snap is the point).
std::vector<float> Softened(std::vector<float> note, float seconds) {
    const size_t n = std::min(note.size(), synth::Frames(seconds));
    for (size_t i = 0; i < n; ++i) note[i] *= static_cast<float>(i) / static_cast<float>(n);
    return note;
}

std::vector<float> RenderOne(const Song& song, const Note& note) {
    const Instrument instrument = song.tracks[note.track].instrument;
    synth::Rng rng = synth::Rng::FromState(note.rng);
    if (note.hit)
        return Softened(RenderHit(instrument, note.hit, note.spec.velocity, rng), 0.0005f);
    return Softened(RenderNote(instrument, note.spec, rng), 0.002f);
}

bool Sends(const Song& song, float Track::*send) {
    return std::any_of(song.tracks.begin(), song.tracks.end(),
                       [&](const Track& t) { return t.*send > 0.0f; });
}

}  // namespace

size_t LoopFrames(const Song& song) {
    return synth::Frames(static_cast<float>(song.Seconds()));
}

size_t MixFrames(const Song& song) {
    return LoopFrames(song) + synth::Frames(kTailSeconds);
}

float MixSong(const Song& song, synth::FrameStore& store, size_t chunkFrames) {
    chunkFrames = std::max<size_t>(chunkFrames, 1);
    std::vector<Note> notes;
    synth::Rng rng(synth::HashName(song.name));
    for (size_t t = 0; t < song.tracks.size(); ++t) ScheduleTrack(song, t, rng, notes);
    std::vector<size_t> byStart(notes.size());
    std::iota(byStart.begin(), byStart.end(), size_t{0});
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&](size_t a, size_t b) { return notes[a].start < notes[b].start; });

    // A send no track uses stays off rather than a song's length of silence.
    const bool echoOn = Sends(song, &Track::echo);
    const bool reverbOn = echoOn || Sends(song, &Track::reverb);
    synth::Echo echo(song.echoSteps * song.StepSeconds(), song.echoFeedback, 0.8f, 0.0f);
    synth::Reverb reverb({.roomSize = song.reverbRoom,
                          .damping = 0.5f,
                          .wet = song.reverbWet * 3.0f,
                          .width = 1.0f,
                          .dry = 0.0f});

    // Sounding notes in the order of `notes`: every frame sums its notes in
    // the same order whatever the chunks.
    struct Sounding {
        size_t index;
        std::vector<float> mono;
    };
    std::vector<Sounding> sounding;
    size_t next = 0;
    float peak = 0.0f;
    const size_t frames = store.Frames();
    for (size_t at = 0; at < frames; at += chunkFrames) {
        const size_t n = std::min(chunkFrames, frames - at);
        for (; next < byStart.size() && notes[byStart[next]].start < at + n; ++next) {
            const size_t index = byStart[next];
            auto pos = std::lower_bound(sounding.begin(), sounding.end(), index,
                                        [](const Sounding& s, size_t i) { return s.index < i; });
            sounding.insert(pos, Sounding{index, RenderOne(song, notes[index])});
        }
        StereoBuffer master(n), reverbBus(reverbOn ? n : 0), echoBus(echoOn ? n : 0);
        for (const Sounding& s : sounding) {
            const Note& note = notes[s.index];
            const Track& track = song.tracks[note.track];
            const size_t skip = at > note.start ? at - note.start : 0;
            if (skip >= s.mono.size()) continue;
            const size_t to = note.start > at ? note.start - at : 0;
            const std::span<const float> part = std::span(s.mono).subspan(skip);
            master.AddMono(to, part, track.volume, note.pan);
            if (track.reverb > 0.0f)
                reverbBus.AddMono(to, part, track.volume * track.reverb, note.pan);
            if (track.echo > 0.0f) echoBus.AddMono(to, part, track.volume * track.echo, note.pan);
        }
        std::erase_if(sounding, [&](const Sounding& s) {
            return notes[s.index].start + s.mono.size() <= at + n;
        });
        if (echoOn) {
            echo.Process(echoBus);
            reverbBus.Add(echoBus, 0, 0.5f);
            master.Add(echoBus, 0, 1.0f);
        }
        if (reverbOn) {
            reverb.Process(reverbBus);
            master.Add(reverbBus, 0, 1.0f);
        }
        peak = std::max(peak, master.Peak());
        store.Write(at, master);
    }
    return peak;
}

}  // namespace kv::music
