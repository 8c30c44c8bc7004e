/*
 * Serialises 16-bit PCM as RIFF/WAVE bytes. WavHeader lays out the fixed header from a frame
 * count, EncodeWav appends the samples to it, and WriteWav builds that whole image in memory
 * before it opens the output.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <fstream>

#include "platform/log.h"

namespace kv {
namespace {

// Shifting out the low byte first gives little-endian output on any host; bits above 16 are
// ignored.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::array<uint8_t, kWavHeaderBytes> WavHeader(size_t frames, int channelCount, int sampleRate) {
    const uint32_t channels = static_cast<uint32_t>(channelCount);
    const uint32_t rate = static_cast<uint32_t>(sampleRate);
    // Two bytes per sample: one second of stereo at 44100 Hz is 176400 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    out.reserve(kWavHeaderBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8,
    // plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    std::array<uint8_t, kWavHeaderBytes> header{};
    // The fields above must add up to exactly kWavHeaderBytes, or this copy would overrun the
    // array or leave zeros at its end.
    std::copy(out.begin(), out.end(), header.begin());
    return header;
}

std::vector<uint8_t> EncodeWav(const PcmClip& clip) {
    // Guards the division against a clip with no channels.
    const size_t frames = clip.channels > 0 ? clip.samples.size() / clip.channels : 0;
    const auto header = WavHeader(frames, clip.channels, clip.sampleRate);
    std::vector<uint8_t> out(header.begin(), header.end());
    out.reserve(kWavHeaderBytes + clip.samples.size() * 2);
    for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WriteWav(const PcmClip& clip, const std::string& path) {
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream out(path, std::ios::binary);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open, which skipped the write, as well as an error the write reported.
    if (!out) {
        LogError("audio: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace kv
