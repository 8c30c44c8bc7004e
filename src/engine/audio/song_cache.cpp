/*
 * Keeps rendered songs on disk as WAV files of one fixed format and reads them back, treating
 * whatever does not match that format as a miss. SongKey hashes the song text into a key, PathOf
 * turns name and key into a file name, and Load and Has both check the header through DataBytes
 * before they go on. Writing goes through Writer in the order Begin, Write, Commit; Store does
 * this for a clip held in memory. The Writer fills a temporary file, and the final name appears
 * only through the rename in Commit.
 */
#include "engine/audio/song_cache.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/audio/wav.h"

namespace kv::audio {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// A song clip is at most a few minutes of stereo: anything longer is damage.
constexpr uint64_t kMaxSamples = 44100ull * 2 * 600;

// The data size a well-formed cache file declares, or nothing.
std::optional<uint64_t> DataBytes(const std::array<uint8_t, kWavHeaderBytes>& h) {
    std::array<uint8_t, kWavHeaderBytes> want = WavHeader(0, kChannels, kRate);
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(h[at]) | static_cast<uint32_t>(h[at + 1]) << 8 |
               static_cast<uint32_t>(h[at + 2]) << 16 | static_cast<uint32_t>(h[at + 3]) << 24;
    };
    // Everything but the two sizes is fixed for our format.
    for (size_t i = 0; i < h.size(); ++i) {
        const bool size = (i >= 4 && i < 8) || i >= 40;
        if (!size && h[i] != want[i]) return std::nullopt;
    }
    const uint64_t data = u32(40);
    // One second of stereo has 176400 data bytes, so the field at 4 must read 176436. Data comes
    // in whole frames of 4 bytes, and the limit is checked here, before Load sizes its buffer from
    // the result.
    if (u32(4) != 36 + data || data == 0 || data % 4 != 0 || data / 2 > kMaxSamples)
        return std::nullopt;
    return data;
}

void ToLittleEndian(std::vector<int16_t>& samples) {
    if constexpr (std::endian::native == std::endian::big)
        for (int16_t& s : samples)
            s = static_cast<int16_t>((static_cast<uint16_t>(s) >> 8) |
                                     (static_cast<uint16_t>(s) << 8));
}

}  // namespace

uint64_t SongKey(std::string_view text) {
    // The revision goes into the seed, and each step can be undone for a given byte, so one text
    // under two revisions cannot share a key.
    uint64_t h = 1469598103934665603ull ^ kSongRenderRevision;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::filesystem::path SongCache::DefaultDir() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/')
        return std::filesystem::path(x) / "kavelor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "kavelor";
    return {};
}

std::filesystem::path SongCache::PathOf(std::string_view name, uint64_t key) const {
    char hex[17];
    // Zero-padded to 16 digits: key 0xab of theme_nui gives song-theme_nui-00000000000000ab.wav.
    // Commit relies on this fixed width.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return dir_ / ("song-" + std::string(name) + "-" + hex + ".wav");
}

std::optional<PcmClip> SongCache::Load(std::string_view name, uint64_t key) const {
    if (!enabled()) return std::nullopt;
    std::ifstream in(PathOf(name, key), std::ios::binary);
    std::array<uint8_t, kWavHeaderBytes> h{};
    if (!in || !in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    const auto bytes = DataBytes(h);
    if (!bytes) return std::nullopt;
    PcmClip clip;
    clip.sampleRate = kRate;
    clip.channels = kChannels;
    clip.samples.resize(*bytes / 2);
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()),
                 static_cast<std::streamsize>(*bytes)))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // trailing junk
    ToLittleEndian(clip.samples);                                         // the same swap both ways
    return clip;
}

bool SongCache::Has(std::string_view name, uint64_t key) const {
    if (!enabled()) return false;
    const std::filesystem::path path = PathOf(name, key);
    std::ifstream in(path, std::ios::binary);
    std::array<uint8_t, kWavHeaderBytes> h{};
    if (!in || !in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
    const auto bytes = DataBytes(h);
    std::error_code ec;
    // The samples are not read; comparing the real file size with the declared one catches a
    // truncated or overlong file.
    return bytes && std::filesystem::file_size(path, ec) == kWavHeaderBytes + *bytes && !ec;
}

void SongCache::Store(std::string_view name, uint64_t key, const PcmClip& clip) const {
    if (!enabled() || clip.samples.empty() || clip.channels != kChannels ||
        clip.sampleRate != kRate)
        return;
    Writer w(*this, name, key);
    if (w.Begin(clip.Frames()) && w.Write(clip.samples)) w.Commit();
}

// The cache is held by reference and must outlive the writer; the name is copied.
SongCache::Writer::Writer(const SongCache& cache, std::string_view name, uint64_t key)
    : cache_(cache), name_(name), key_(key) {}

SongCache::Writer::~Writer() {
    if (out_.is_open()) out_.close();
    std::error_code ec;
    if (!tmp_.empty()) std::filesystem::remove(tmp_, ec);
}

bool SongCache::Writer::Begin(size_t frames) {
    if (!cache_.enabled() || frames == 0 || frames * 2 > kMaxSamples) return false;
    std::error_code ec;
    std::filesystem::create_directories(cache_.dir(), ec);
    if (ec) return false;
    if (out_.is_open()) out_.close();
    // The process id keeps two running games from writing into the same temporary file.
    tmp_ = cache_.PathOf(name_, key_).string() + ".tmp" +
           std::to_string(static_cast<long>(::getpid()));
    out_.open(tmp_, std::ios::binary | std::ios::trunc);
    // The sizes are written up front, from the promised frame count, so Commit must refuse a
    // different number of samples.
    const auto header = WavHeader(frames, kChannels, kRate);
    out_.write(reinterpret_cast<const char*>(header.data()), header.size());
    expected_ = frames * 2;
    written_ = 0;
    return static_cast<bool>(out_);
}

bool SongCache::Writer::Write(std::span<const int16_t> samples) {
    if (!out_.is_open() || written_ + samples.size() > expected_) return false;
    // Copied because the caller's samples are const and a big-endian machine has to swap them.
    std::vector<int16_t> le(samples.begin(), samples.end());
    ToLittleEndian(le);
    out_.write(reinterpret_cast<const char*>(le.data()),
               static_cast<std::streamsize>(le.size() * sizeof(int16_t)));
    written_ += samples.size();
    return static_cast<bool>(out_);
}

bool SongCache::Writer::Commit() {
    if (!out_.is_open() || written_ != expected_) return false;
    out_.flush();
    // Tested before the rename, so a write that failed, as on a full disk, does not replace a good
    // file.
    const bool ok = static_cast<bool>(out_);
    out_.close();
    std::error_code ec;
    const std::filesystem::path target = cache_.PathOf(name_, key_);
    if (!ok) return false;
    std::filesystem::rename(tmp_, target, ec);
    if (ec) return false;
    tmp_.clear();
    // Older renders of this song (an edited text, an older renderer) go.
    const std::string prefix = "song-" + name_ + "-";
    for (const auto& e : std::filesystem::directory_iterator(cache_.dir(), ec)) {
        const std::string f = e.path().filename().string();
        // Prefix and exact length must both match: for theme_nui 15 + 16 + 4 = 35 characters.
        // Temporary files carry .tmp and a process id at the end, so they are longer and stay.
        if (f.rfind(prefix, 0) == 0 && f.size() == prefix.size() + 16 + 4 && e.path() != target)
            std::filesystem::remove(e.path(), ec);
    }
    return true;
}

}  // namespace kv::audio
