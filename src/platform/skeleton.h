#pragma once
// Skeletal animation: a tree of bones, slots hung on bones in draw order,
// each slot showing one of its named attachments (a sprite with an offset),
// and animations keying bone rotations, positions and scales over time.
//
// Skeleton data is data/skeletons/<name>.json:
//
//   {"bones": [{"name": "root"},
//              {"name": "wing", "parent": "root", "x": 0.1, "y": 0.2, "rotation": 10}],
//    "slots": [{"name": "wing", "bone": "wing", "attachment": "feather",
//               "attachments": {"feather": {"sprite": "fly_wing", "x": 0.3, "rotation": 0,
//                                           "scaleX": 1, "scaleY": 1},
//                               "leather": {"sprite": "fly_wing_bat"}}}],
//    "animations": {"flap": {"length": 0.4,
//                            "bones": {"wing": {"rotate": [[0, 0], [0.2, -40], [0.4, 0]],
//                                               "translate": [[0, [0, 0]], [0.2, [0, 0.1]]],
//                                               "scale": [[0, [1, 1]], [0.2, [1, 0.8]]]}}}}}
//
// Units are world units and degrees, y up, relative to the owning object.
// Keys interpolate linearly; keyed rotations and positions add to the bone's
// setup pose, keyed scales multiply it. Slots draw back to front in the
// order listed. A broken or missing skeleton is reported once; its
// renderer draws nothing and every lookup answers "none".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

struct SkeletonAttachment {
    std::string name;
    std::string sprite;  // art library name
    Vec2 offset;         // from the bone
    float rotation = 0;  // degrees, on the bone
    Vec2 scale{1, 1};
};

struct SkeletonBoneData {
    std::string name;
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown at setup; empty: nothing
    std::vector<SkeletonAttachment> attachments;
    Color color;
};

/// Loaded, immutable and shared by every renderer that uses it.
class SkeletonData {
public:
    struct Key {
        float time = 0;
        Vec2 value;  // rotation uses x
    };
    struct BoneTrack {
        int bone = 0;
        std::vector<Key> rotate, translate, scale;
    };
    struct Animation {
        std::string name;
        float length = 0;
        std::vector<BoneTrack> tracks;
    };

    std::string name;
    std::vector<SkeletonBoneData> bones;  // parents before children
    std::vector<SkeletonSlotData> slots;  // draw order
    std::vector<Animation> animations;

    int FindBone(std::string_view n) const;
    int FindSlot(std::string_view n) const;
    const Animation* FindAnimation(std::string_view n) const;
    /// The attachment named `attachment` of slot `slot`, or null.
    const SkeletonAttachment* FindAttachment(std::string_view slot,
                                             std::string_view attachment) const;
};

namespace Skeletons {
/// data/skeletons/<name>.json of the running game, cached; null when it is
/// missing or broken (reported once).
std::shared_ptr<const SkeletonData> Load(std::string_view name);
}  // namespace Skeletons

/// A slot of a posed skeleton: what it shows now.
class SkeletonSlot {
public:
    const SkeletonSlotData* data = nullptr;
    const SkeletonAttachment* attachment = nullptr;
    Color color;
    const std::string& name() const;
    /// Shows `a` (null: nothing). An attachment of another slot is allowed:
    /// the sprite and its offset are what count.
    void SetAttachment(const SkeletonAttachment* a) { attachment = a; }
};

/// One sprite to draw, in the owning object's space.
struct SkeletonPiece {
    const std::string* sprite = nullptr;
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    Color color;
};

/// The skeleton renderer and animation player on an object. The renderer
/// draws pieces() with the object's transform; a negative x scale mirrors
/// the whole figure (facing).
class SkeletonAnimation : public Component {
public:
    std::string skeletonDataAsset;  // data/skeletons/<name>.json
    std::string animationName;      // played from the start, empty: the setup pose
    bool loop = true;
    float timeScale = 1;
    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Seconds into the current animation (watchable).
    float time = 0;

    void Awake() override;
    void Update() override;

    /// The loaded data, or null.
    const SkeletonData* skeletonData() const { return data_.get(); }
    /// The posed slot by name, or null.
    SkeletonSlot* FindSlot(std::string_view name);
    /// Shows the slot's own attachment of that name (empty: nothing).
    /// False, with one report, when slot or attachment is unknown.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// Switches animation (from its start), or keeps it when already playing.
    void SetAnimation(std::string_view name, bool loopIt);
    /// Poses the skeleton at `time` now (Update does it every frame).
    void Pose();
    const std::vector<SkeletonPiece>& pieces() const { return pieces_; }
    int sortingLayerIndex() const;

    static void Reflect(ClassBuilder& b);

private:
    bool EnsureLoaded();
    std::shared_ptr<const SkeletonData> data_;
    std::string loaded_;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonPiece> pieces_;
    const SkeletonData::Animation* playing_ = nullptr;
    std::string playingName_;
};

}  // namespace kv
