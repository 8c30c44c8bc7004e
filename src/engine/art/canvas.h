#pragma once
// Drawing onto an Image: a transform stack plus fill and stroke of paths.
// Coordinates are in drawing units; the current transform maps them to pixels
// (y down). A canvas does not own its image and must not outlive it.
#include <vector>

#include "engine/art/image.h"
#include "engine/art/paint.h"
#include "engine/art/path.h"
#include "engine/art/raster.h"

namespace kv::art {

enum class LineCap { Round, Butt };

struct StrokeStyle {
    float width = 1.0f;  // drawing units
    LineCap cap = LineCap::Round;
};

class Canvas {
public:
    explicit Canvas(Image& target) : image_(target) {}

    Image& image() { return image_; }
    const Affine& transform() const { return transform_; }
    void SetTransform(const Affine& t) { transform_ = t; }
    void Transform(const Affine& t) { transform_ = transform_ * t; }
    void Translate(float x, float y) { Transform(Affine::Translate(x, y)); }
    void Scale(float sx, float sy) { Transform(Affine::Scale(sx, sy)); }
    void Scale(float s) { Transform(Affine::Scale(s)); }
    void Rotate(float radians) { Transform(Affine::Rotate(radians)); }
    /// Rotation about a point in current drawing units.
    void RotateAbout(float radians, Vec2 pivot);
    void Save() { stack_.push_back(transform_); }
    void Restore();

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero,
              Blend blend = Blend::SourceOver, float opacity = 1.0f);
    /// Strokes with round joins; the outline is the union of segment bodies
    /// and joint discs, so self-overlapping strokes stay evenly opaque.
    void Stroke(const Path& path, const StrokeStyle& style, const Paint& paint,
                Blend blend = Blend::SourceOver, float opacity = 1.0f);
    void Stroke(const Path& path, float width, const Paint& paint, Blend blend = Blend::SourceOver,
                float opacity = 1.0f) {
        Stroke(path, StrokeStyle{width, LineCap::Round}, paint, blend, opacity);
    }
    /// Coverage of a stroke in device pixels (used by Stroke and by tests).
    CoverageMask StrokeMask(const Path& path, const StrokeStyle& style) const;
    /// Paints a coverage mask.
    void FillMask(const CoverageMask& mask, const Paint& paint, Blend blend, float opacity);

private:
    Image& image_;
    Affine transform_{};
    std::vector<Affine> stack_;
};

/// RAII save/restore of a canvas transform.
class CanvasState {
public:
    explicit CanvasState(Canvas& c) : c_(c) { c_.Save(); }
    ~CanvasState() { c_.Restore(); }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

private:
    Canvas& c_;
};

}  // namespace kv::art
