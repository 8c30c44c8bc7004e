#pragma once
// A finished sound: interleaved signed 16-bit PCM, ready for any audio backend.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

struct PcmClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved, channels per frame

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
};

}  // namespace kv
