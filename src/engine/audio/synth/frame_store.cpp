/*
 * Holds stereo frames in a temporary file while fd_ is valid, and in two float vectors once it is
 * negative. Write interleaves into io_ and Read takes the channels apart again. When a transfer
 * fails, ToMemory loads the file into the vectors and the same request is finished from there; the
 * store does not go back to disk. Calls share io_, so one store must not be used from two threads
 * at once.
 */
#include "engine/audio/synth/frame_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kv::synth {
namespace {

constexpr size_t kFrameBytes = 2 * sizeof(float);

// Loops because pwrite may accept fewer bytes than asked. An interrupted call is retried; zero
// progress counts as failure, or the loop could spin.
bool FullWrite(int fd, const void* data, size_t bytes, off_t at) {
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::pwrite(fd, p, bytes, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n, bytes -= static_cast<size_t>(n), at += n;
    }
    return true;
}

bool FullRead(int fd, void* data, size_t bytes, off_t at) {
    char* p = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::pread(fd, p, bytes, at);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the end of the file, so a short file is an error and not a partly filled
        // buffer.
        if (n <= 0) return false;
        p += n, bytes -= static_cast<size_t>(n), at += n;
    }
    return true;
}

}  // namespace

FrameStore::FrameStore(size_t frames, const std::filesystem::path& dir) : frames_(frames) {
    if (!dir.empty() && frames > 0) {
        // Unnamed: it disappears with the descriptor, even after a crash.
        fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        // Reserving the blocks now means a full disk shows here, not mid-song.
        if (fd_ >= 0 && ::posix_fallocate(fd_, 0, static_cast<off_t>(frames * kFrameBytes)) != 0) {
            ::close(fd_);
            // Sends the constructor on to the in-memory branch below.
            fd_ = -1;
        }
    }
    if (fd_ < 0) {
        left_.assign(frames, 0.0f);
        right_.assign(frames, 0.0f);
    }
}

FrameStore::~FrameStore() {
    if (fd_ >= 0) ::close(fd_);
}

void FrameStore::Truncate(size_t frames) {
    // Can only shrink. The file keeps its size, as Read and Write take their bounds from frames_.
    frames_ = std::min(frames_, frames);
    if (fd_ < 0) {
        left_.resize(frames_);
        right_.resize(frames_);
    }
}

bool FrameStore::ReadFile(int fd, size_t at, StereoBuffer& out) {
    const size_t n = out.Frames();
    io_.resize(2 * n);
    if (!FullRead(fd, io_.data(), n * kFrameBytes, static_cast<off_t>(at * kFrameBytes)))
        return false;
    for (size_t i = 0; i < n; ++i) {
        out.left[i] = io_[2 * i];
        out.right[i] = io_[2 * i + 1];
    }
    return true;
}

void FrameStore::Read(size_t at, StereoBuffer& out) {
    const size_t n = out.Frames();
    // Compared by subtraction, so a huge `at` cannot overflow a sum.
    if (at >= frames_ || n > frames_ - at) {
        // Past the end reads as silence, like a buffer's padding.
        std::fill(out.left.begin(), out.left.end(), 0.0f);
        std::fill(out.right.begin(), out.right.end(), 0.0f);
        if (at >= frames_) return;
        // With 100 frames stored, reading 30 at 90 fetches 10 and leaves the other 20 silent. The
        // inner call is in range, so it recurses once.
        StereoBuffer part(frames_ - at);
        Read(at, part);
        std::copy(part.left.begin(), part.left.end(), out.left.begin());
        std::copy(part.right.begin(), part.right.end(), out.right.begin());
        return;
    }
    if (fd_ >= 0 && ReadFile(fd_, at, out)) return;
    if (fd_ >= 0) ToMemory();
    std::copy_n(left_.begin() + static_cast<std::ptrdiff_t>(at), n, out.left.begin());
    std::copy_n(right_.begin() + static_cast<std::ptrdiff_t>(at), n, out.right.begin());
}

void FrameStore::Write(size_t at, const StereoBuffer& in) {
    if (at >= frames_) return;
    // Frames beyond the end are dropped; a write does not grow the store.
    const size_t n = std::min(in.Frames(), frames_ - at);
    if (fd_ >= 0) {
        io_.resize(2 * n);
        for (size_t i = 0; i < n; ++i) {
            io_[2 * i] = in.left[i];
            io_[2 * i + 1] = in.right[i];
        }
        if (FullWrite(fd_, io_.data(), n * kFrameBytes, static_cast<off_t>(at * kFrameBytes)))
            return;
        // This reuses io_ as scratch, so the copy below must take its samples from `in`. It also
        // replaces whatever a partial write left in that range.
        ToMemory();
    }
    std::copy_n(in.left.begin(), n, left_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(in.right.begin(), n, right_.begin() + static_cast<std::ptrdiff_t>(at));
}

void FrameStore::ToMemory() {
    // What the file already holds is read back once; if even that fails the
    // frames are lost, and `Failed` says so.
    left_.assign(frames_, 0.0f);
    right_.assign(frames_, 0.0f);
    // The descriptor is kept aside and fd_ cleared, so the store is in memory mode whatever the
    // reads bring.
    const int fd = fd_;
    fd_ = -1;
    StereoBuffer chunk;
    // Chunks of 16384 frames keep the scratch at 128 KiB however long the song is.
    for (size_t at = 0; at < frames_; at += 16384) {
        chunk.Resize(std::min<size_t>(16384, frames_ - at));
        if (!ReadFile(fd, at, chunk)) {
            // Chunks already copied survive; the rest stay at the zeros assigned above.
            failed_ = true;
            break;
        }
        std::copy(chunk.left.begin(), chunk.left.end(),
                  left_.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(chunk.right.begin(), chunk.right.end(),
                  right_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ::close(fd);
}

}  // namespace kv::synth
