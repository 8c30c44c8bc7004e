#pragma once
// Stereo float frames too long to keep in memory while a song is mastered:
// an unnamed temporary file read and written a chunk at a time (the page
// cache holds it, not the process), or plain memory where no file can be
// made or an error struck. Either way reads give back exactly what was written.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/audio/synth/buffer.h"

namespace kv::synth {

class FrameStore {
public:
    /// `dir`: where the temporary file goes; empty keeps the frames in memory.
    FrameStore(size_t frames, const std::filesystem::path& dir);
    ~FrameStore();
    FrameStore(const FrameStore&) = delete;
    FrameStore& operator=(const FrameStore&) = delete;

    size_t Frames() const { return frames_; }
    /// Drops every frame from `frames` on.
    void Truncate(size_t frames);
    /// Fills `out` (already sized) from frame `at`; frames never written read as 0.
    void Read(size_t at, StereoBuffer& out);
    void Write(size_t at, const StereoBuffer& in);
    bool OnDisk() const { return fd_ >= 0; }
    /// Whether a file error lost frames (they then read as silence).
    bool Failed() const { return failed_; }

private:
    /// Moves everything written so far into memory after a file error.
    void ToMemory();
    bool ReadFile(int fd, size_t at, StereoBuffer& out);

    size_t frames_;
    int fd_ = -1;
    bool failed_ = false;
    std::vector<float> left_, right_;  // the frames when not on disk
    std::vector<float> io_;            // interleaved scratch for the file
};

}  // namespace kv::synth
