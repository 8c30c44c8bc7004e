#pragma once
// RIFF/WAVE encoding of a PcmClip: for the render tool and for backends that
// load sounds from memory.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/pcm_clip.h"

namespace kv {

inline constexpr size_t kWavHeaderBytes = 44;
/// The header of a 16-bit PCM WAV file of `frames` frames; the samples follow
/// it, little-endian and interleaved.
std::array<uint8_t, kWavHeaderBytes> WavHeader(size_t frames, int channels, int sampleRate);

/// A complete 16-bit PCM WAV file image.
std::vector<uint8_t> EncodeWav(const PcmClip& clip);

/// Writes the WAV file; false (and a logged error) when the file cannot be written.
bool WriteWav(const PcmClip& clip, const std::string& path);

}  // namespace kv
