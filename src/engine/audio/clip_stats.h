#pragma once
// Measurements of a clip for checks that cannot listen: level, clipping,
// brightness, the step at a loop's seam, and a coarse spectral fingerprint.
#include <array>

#include "engine/audio/synth/pcm_clip.h"

namespace kv {

struct ClipStats {
    double seconds = 0;
    double peak = 0;             // 0..1 of full scale
    double rms = 0;              // 0..1 of full scale
    double clippedFraction = 0;  // samples at full scale
    double centroidHz = 0;       // energy-weighted mean frequency
    /// Step from the last frame to the first (what a loop plays at its seam),
    /// as a fraction of full scale.
    double seamJump = 0;
    /// The 99.9th percentile of steps between neighbouring frames inside the
    /// clip: a seam step above it stands out as a click.
    double typicalJump = 0;
    /// Energy in 16 log-spaced bands from 50 Hz to 16 kHz, normalised to sum 1.
    std::array<double, 16> bands{};
};

ClipStats MeasureClip(const PcmClip& clip);

/// Distance of two fingerprints (0 = identical spectra, 2 = disjoint).
double SpectralDistance(const ClipStats& a, const ClipStats& b);

}  // namespace kv
