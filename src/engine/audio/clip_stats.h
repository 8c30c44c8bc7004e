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
    /// Step across the loop seam (last frames to first frames), as a fraction
    /// of full scale. Steps are differences of 16-frame means, so the hiss of
    /// cymbals does not hide a jump of the body of the sound.
    double seamJump = 0;
    /// The 99.9th percentile of the same step measured everywhere inside the
    /// clip: a seam step well above it stands out as a click.
    double typicalJump = 0;
    /// Energy in 16 log-spaced bands from 50 Hz to 16 kHz, normalised to sum 1.
    std::array<double, 16> bands{};
};

ClipStats MeasureClip(const PcmClip& clip);

/// Distance of two fingerprints (0 = identical spectra, 2 = disjoint).
double SpectralDistance(const ClipStats& a, const ClipStats& b);

}  // namespace kv
