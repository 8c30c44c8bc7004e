#include "engine/audio/song_cache.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace kv::audio {
namespace {

constexpr char kMagic[8] = {'K', 'V', 'S', 'O', 'N', 'G', '1', '\n'};

struct Header {
    char magic[8];
    uint64_t key;
    uint32_t sampleRate;
    uint32_t channels;
    uint64_t samples;
};

}  // namespace

uint64_t SongKey(std::string_view text) {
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
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return dir_ / ("song-" + std::string(name) + "-" + hex + ".pcm");
}

std::optional<PcmClip> SongCache::Load(std::string_view name, uint64_t key) const {
    if (!enabled()) return std::nullopt;
    std::ifstream in(PathOf(name, key), std::ios::binary);
    if (!in) return std::nullopt;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    // A song clip is at most a few minutes of stereo: anything else is damage.
    constexpr uint64_t kMaxSamples = 44100ull * 2 * 600;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.sampleRate != 44100 ||
        h.channels != 2 || h.samples == 0 || h.samples > kMaxSamples || h.samples % 2 != 0)
        return std::nullopt;
    PcmClip clip;
    clip.sampleRate = static_cast<int>(h.sampleRate);
    clip.channels = static_cast<int>(h.channels);
    clip.samples.resize(h.samples);
    const auto bytes = static_cast<std::streamsize>(h.samples * sizeof(int16_t));
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()), bytes)) return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // trailing junk
    return clip;
}

bool SongCache::Has(std::string_view name, uint64_t key) const {
    std::error_code ec;
    return enabled() && std::filesystem::file_size(PathOf(name, key), ec) > sizeof(Header) && !ec;
}

void SongCache::Store(std::string_view name, uint64_t key, const PcmClip& clip) const {
    if (!enabled() || clip.samples.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return;
    const std::filesystem::path target = PathOf(name, key);
    const std::filesystem::path tmp =
        target.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.key = key;
        h.sampleRate = static_cast<uint32_t>(clip.sampleRate);
        h.channels = static_cast<uint32_t>(clip.channels);
        h.samples = clip.samples.size();
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(int16_t)));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return;
    }
    // Older renders of this song (an edited text, an older renderer) go.
    const std::string prefix = "song-" + std::string(name) + "-";
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string f = e.path().filename().string();
        if (f.rfind(prefix, 0) == 0 && f.size() == prefix.size() + 16 + 4 && e.path() != target)
            std::filesystem::remove(e.path(), ec);
    }
}

}  // namespace kv::audio
