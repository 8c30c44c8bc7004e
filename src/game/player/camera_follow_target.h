#pragma once
// The side-scrolling camera (tagged "Cam"): follows its target on x only,
// never in height, and drags six parallax layers along behind it.
#include <array>
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

class CameraFollowTarget : public Component {
public:
    /// Share of the camera's movement each background root takes, root 0 to
    /// 5. The roots are listed farthest first: the one that keeps up best
    /// drifts slowest across the screen and so reads as the most distant.
    static constexpr std::array<float, 6> kParallaxFactors{0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};

    ObjectRef FollowTargetOBJ;
    /// Follow rate per second; rate x step time of 1 or more snaps to the target.
    float FollowSpeed = 3;
    /// Exactly six parallax roots, farthest first; missing ones are skipped.
    std::vector<ObjectRef> BackgroundROOTS;

    /// Without a target set in the scene, takes the object marked with
    /// CameraTarget (the ninja's), so a camera template needs no outside link.
    void Start() override;
    void FixedUpdate() override;
    static void Reflect(ClassBuilder& b);
};

/// Keeps a parallax layer's tiles (its children, laid side by side
/// `tileWidth` apart) around the camera: a tile that falls more than half
/// the strip's length behind the camera moves to the other end, so a layer
/// of a few tiles covers a level of any length.
class ParallaxTiles : public Component {
public:
    float tileWidth = 32;

    void LateUpdate() override;
    /// Recentres the tiles on world x `centreX`.
    void Wrap(float centreX);
    static void Reflect(ClassBuilder& b);

private:
    ObjectRef camera_;
};

}  // namespace kv
