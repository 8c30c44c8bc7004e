/*
 * Reads and writes sprites as a 44-byte little-endian header followed by the raw pixels. Load
 * rebuilds the expected key and trusts nothing in the header until it has been checked, so a
 * mismatch ends as an empty result. Store does a whole write on the calling thread. StoreBehind
 * hands the same work to one lazily started worker, which shares the queue and the two flags with
 * Flush and the destructor under mu_. Load and Store take no lock and rely on the rename to keep
 * readers and writers apart.
 */
#include "engine/art/art_cache.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/art/art_source_hash.h"

namespace kv::art {
namespace {

constexpr std::array<char, 8> kMagic{'K', 'V', 'A', 'R', 'T', 'I', 'M', 'G'};
constexpr size_t kHeaderBytes = 44;
// The checksum is the last header field, bytes 40 to 43, so the bytes it covers in the header are
// simply those before it.
constexpr size_t kCrcAt = 40;
// Larger than any sprite the game draws: anything bigger is damage.
constexpr std::uint32_t kMaxSide = 8192;
// 16,777,216 pixels. This bounds the area as well as the sides: 8192 x 8192 passes the side limit
// but is four times too large here, while 4096 x 4096 just fits.
constexpr std::uint64_t kMaxPixels = 16ull << 20;

using Header = std::array<unsigned char, kHeaderBytes>;

// Lowest byte first, whatever the machine's own order: 300 is stored as 2C 01 00 00. Get32 must
// mirror this.
void Put32(Header& h, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put64(Header& h, size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) h[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Get32(const Header& h, size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(h[at + i]) << (8 * i);
    return v;
}
std::uint64_t Get64(const Header& h, size_t at) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(h[at + i]) << (8 * i);
    return v;
}

// The checksum of everything but the checksum itself.
std::uint32_t Checksum(const Header& h, const Image& img) {
    uLong crc = crc32_z(0L, h.data(), kCrcAt);
    return static_cast<std::uint32_t>(crc32_z(crc,
                                              reinterpret_cast<const Bytef*>(img.pixels().data()),
                                              img.pixels().size() * sizeof(Rgba8)));
}

// Leaves the checksum field zero; Store fills it in afterwards. The offsets here must match those
// in Load, and changing them calls for a new kArtCacheFormat.
Header HeaderOf(std::string_view name, const Sprite& s) {
    Header h{};
    std::memcpy(h.data(), kMagic.data(), kMagic.size());
    Put32(h, 8, kArtCacheFormat);
    Put32(h, 12, static_cast<std::uint32_t>(s.image.width()));
    Put32(h, 16, static_cast<std::uint32_t>(s.image.height()));
    Put32(h, 20, std::bit_cast<std::uint32_t>(s.pivotX));
    Put32(h, 24, std::bit_cast<std::uint32_t>(s.pivotY));
    Put32(h, 28, std::bit_cast<std::uint32_t>(s.pixelsPerUnit));
    Put64(h, 32, ArtKey(name));
    return h;
}

// Allowing no separators and no leading dot keeps the path inside the cache directory, so "../x"
// is refused. The length cap leaves room for the extension and the temporary suffix.
bool PlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

}  // namespace

std::uint64_t ArtKey(std::string_view name) {
    // FNV-1a over the build's art hash, the format and the name.
    std::uint64_t h = 1469598103934665603ull;
    // Feeds a word in as eight bytes, lowest first; the 32-bit format number is widened, so it
    // also counts as eight.
    auto mix = [&h](std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            h ^= (word >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    mix(KV_ART_SOURCE_HASH);
    mix(kArtCacheFormat);
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

ArtCache::ArtCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

ArtCache::~ArtCache() {
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between
        // testing its condition and going to sleep. It also means no StoreBehind can start a
        // thread after this block.
        std::lock_guard lock(mu_);
        closing_ = true;
    }
    work_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::filesystem::path ArtCache::PathOf(std::string_view name) const {
    if (!enabled() || !PlainFileName(name)) return {};
    return dir_ / (std::string(name) + ".kvart");
}

std::optional<Sprite> ArtCache::Load(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Header h{};
    if (!in || !in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    if (std::memcmp(h.data(), kMagic.data(), kMagic.size()) != 0 ||
        Get32(h, 8) != kArtCacheFormat || Get64(h, 32) != ArtKey(name))
        return std::nullopt;
    const std::uint32_t w = Get32(h, 12), ht = Get32(h, 16);
    // Checked before the image is allocated, so a damaged header can't ask for a huge buffer. The
    // product is taken in 64 bits to avoid overflow.
    if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide ||
        static_cast<std::uint64_t>(w) * ht > kMaxPixels)
        return std::nullopt;
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    // The size must match exactly, so trailing bytes are refused as well as missing ones.
    if (ec || bytes != kHeaderBytes + static_cast<std::uint64_t>(w) * ht * sizeof(Rgba8))
        return std::nullopt;
    Sprite s;
    s.image = Image(static_cast<int>(w), static_cast<int>(ht));
    if (!in.read(reinterpret_cast<char*>(s.image.pixels().data()),
                 static_cast<std::streamsize>(s.image.pixels().size() * sizeof(Rgba8))))
        return std::nullopt;
    if (Checksum(h, s.image) != Get32(h, kCrcAt)) return std::nullopt;
    s.pivotX = std::bit_cast<float>(Get32(h, 20));
    s.pivotY = std::bit_cast<float>(Get32(h, 24));
    s.pixelsPerUnit = std::bit_cast<float>(Get32(h, 28));
    return s;
}

bool ArtCache::Store(std::string_view name, const Sprite& sprite) const {
    const std::filesystem::path path = PathOf(name);
    if (path.empty() || sprite.image.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return false;
    Header h = HeaderOf(name, sprite);
    Put32(h, kCrcAt, Checksum(h, sprite.image));
    // Process id plus counter gives each write its own temporary file, so two threads or processes
    // storing the same sprite don't write into each other's.
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path tmp = path.string() + ".tmp" +
                                      std::to_string(static_cast<long>(::getpid())) + "-" +
                                      std::to_string(serial.fetch_add(1));
    bool ok = false;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(h.data()), h.size());
        out.write(reinterpret_cast<const char*>(sprite.image.pixels().data()),
                  static_cast<std::streamsize>(sprite.image.pixels().size() * sizeof(Rgba8)));
        out.flush();
        // A failed open or write leaves the stream in a failed state, so one test after the flush
        // covers them all. The block then closes the file before it is renamed.
        ok = static_cast<bool>(out);
    }
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

void ArtCache::StoreBehind(std::string name, const Sprite& sprite) {
    if (PathOf(name).empty()) return;
    std::lock_guard lock(mu_);
    if (closing_) return;
    queue_.push_back({std::move(name), &sprite});
    // The first queued write starts the thread. The new worker blocks on mu_ until this function
    // returns, then finds the job already queued.
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    work_.notify_one();
}

void ArtCache::Flush() {
    std::unique_lock lock(mu_);
    // An empty queue isn't enough: the last job leaves it before its file is written, and busy_
    // covers that gap.
    idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void ArtCache::WorkerLoop() {
    // Behind the game: writing must not take the main thread's core.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock lock(mu_);
    for (;;) {
        work_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // closing, and every queued write done
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set in the same locked stretch as the pop, so Flush can't see an empty queue with a
        // write still pending. The lock is then dropped for the disk work, so StoreBehind needn't
        // wait for it.
        busy_ = true;
        lock.unlock();
        Store(job.name, *job.sprite);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace kv::art
