// The skeleton renderer's animation player: samples the bone keys at the
// current time, composes the bones parent first, and lays out one piece per
// slot that shows an attachment.
#include <cmath>
#include <set>

#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/skeleton.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace kv {
namespace {

// Turns bone keys into drawable pieces. Update advances the time, and Pose then rebuilds pieces_
// from the skeleton data, that time and the state of the slots. Pose and FindSlot both go through
// EnsureLoaded, so a changed skeletonDataAsset is picked up at the next call without a separate
// reload. Slots and pieces hold plain pointers into the shared skeleton data. Angles are degrees
// everywhere except inside the trigonometry.
constexpr float kDegToRad = Mathf::PI / 180.0f;

// A 2x3 affine transform: columns a (x axis), b (y axis), translation t.
struct Affine {
    Vec2 a{1, 0}, b{0, 1}, t;
    Vec2 Apply(Vec2 p) const { return a * p.x + b * p.y + t; }
    // Called on the parent: the result maps child space through the child first, then the parent.
    // The axes are directions, so the translation that Apply adds is taken off again.
    Affine Then(const Affine& child) const {
        return {Apply(child.a) - t, Apply(child.b) - t, Apply(child.t)};
    }
    static Affine Of(Vec2 pos, float degrees, Vec2 scale) {
        const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, pos};
    }
};

// Expects keys in ascending time and holds the first and last values outside their range. An empty
// list gives `none`, so the caller picks a value that changes nothing, such as {1, 1} for scale.
Vec2 Sample(const std::vector<SkeletonData::Key>& keys, float t, Vec2 none) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const auto& k0 = keys[i - 1];
            const auto& k1 = keys[i];
            // Never divides by zero: t has reached k0.time and is below k1.time. Two later keys at
            // the same time therefore make a jump, with the second one winning at that instant.
            const float u = (t - k0.time) / (k1.time - k0.time);
            return k0.value + (k1.value - k0.value) * u;
        }
    }
    return keys.back().value;
}

// The set lives as long as the program, so a fault met on every frame is logged once per key.
void ReportOnce(const std::string& key, const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(key).second) LogError(message);
}

}  // namespace

const std::string& SkeletonSlot::name() const {
    static const std::string none;
    return data ? data->name : none;
}

bool SkeletonAnimation::EnsureLoaded() {
    // A failed load is remembered too: the same name returns false here without another attempt
    // until skeletonDataAsset changes.
    if (loaded_ == skeletonDataAsset) return data_ != nullptr;
    loaded_ = skeletonDataAsset;
    data_ = skeletonDataAsset.empty() ? nullptr : Skeletons::Load(skeletonDataAsset);
    slots_.clear();
    // playing_ points into the old skeleton, and clearing the name makes Pose look the animation
    // up again in the new one.
    playing_ = nullptr;
    playingName_.clear();
    if (!data_) return false;
    for (const auto& sd : data_->slots) {
        SkeletonSlot s;
        s.data = &sd;
        s.color = sd.color;
        for (const auto& a : sd.attachments)
            if (a.name == sd.attachment) s.attachment = &a;
        slots_.push_back(s);
    }
    return true;
}

void SkeletonAnimation::Awake() {
    EnsureLoaded();
    Pose();
}

void SkeletonAnimation::Update() {
    time += Time::deltaTime() * timeScale;
    Pose();
}

SkeletonSlot* SkeletonAnimation::FindSlot(std::string_view name) {
    if (!EnsureLoaded()) return nullptr;
    for (auto& s : slots_)
        if (s.data->name == name) return &s;
    return nullptr;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    SkeletonSlot* s = FindSlot(slot);
    const std::string who = "SkeletonAnimation on '" + gameObject()->name() + "'";
    if (!s) {
        ReportOnce(who + "|" + std::string(slot), who + ": no slot '" + std::string(slot) +
                                                      "' in skeleton '" + skeletonDataAsset + "'");
        return false;
    }
    // An empty name hides the slot, since Pose skips slots without an attachment.
    if (attachment.empty()) {
        s->SetAttachment(nullptr);
        Pose();
        return true;
    }
    const SkeletonAttachment* a = data_->FindAttachment(slot, attachment);
    if (!a) {
        ReportOnce(who + "|" + std::string(slot) + "|" + std::string(attachment),
                   who + ": slot '" + std::string(slot) + "' has no attachment '" +
                       std::string(attachment) + "'");
        return false;
    }
    s->SetAttachment(a);
    Pose();
    return true;
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt) {
    loop = loopIt;
    // Asking for the current animation changes only `loop` and keeps the time, so repeated calls
    // do not restart it.
    if (animationName == name) return;
    animationName = std::string(name);
    time = 0;
    Pose();
}

void SkeletonAnimation::Pose() {
    pieces_.clear();
    if (!EnsureLoaded()) return;
    // The lookup runs only when the name changes. An unknown animation leaves playing_ null, which
    // shows the bones in their rest pose.
    if (playingName_ != animationName) {
        playingName_ = animationName;
        playing_ = animationName.empty() ? nullptr : data_->FindAnimation(animationName);
        if (!playing_ && !animationName.empty())
            ReportOnce("anim|" + data_->name + "|" + animationName,
                       "SkeletonAnimation on '" + gameObject()->name() + "': skeleton '" +
                           data_->name + "' has no animation '" + animationName + "'");
    }
    float t = time;
    if (playing_) {
        // With length 2, a time of 2.5 samples at 0.5 when looping and at 2 when not. Negative
        // times sample at 0.
        t = loop ? std::fmod(std::max(0.0f, time), playing_->length)
                 : std::min(std::max(0.0f, time), playing_->length);
    }
    const auto& bones = data_->bones;
    std::vector<Affine> world(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBoneData& b = bones[i];
        Vec2 pos = b.position, scale = b.scale;
        float rot = b.rotation;
        if (playing_)
            for (const auto& track : playing_->tracks) {
                if (track.bone != static_cast<int>(i)) continue;
                // Keys are relative to the rest pose: rotation and translation add to it, scale
                // multiplies it.
                rot += Sample(track.rotate, t, {}).x;
                pos += Sample(track.translate, t, {});
                const Vec2 s = Sample(track.scale, t, {1, 1});
                scale = {scale.x * s.x, scale.y * s.y};
            }
        const Affine local = Affine::Of(pos, rot, scale);
        // Reads a finished parent, which works because parsing puts each parent before its
        // children.
        world[i] = b.parent < 0 ? local : world[static_cast<size_t>(b.parent)].Then(local);
    }
    for (const auto& s : slots_) {
        if (!s.attachment) continue;
        const SkeletonAttachment& a = *s.attachment;
        const Affine m = world[static_cast<size_t>(s.data->bone)].Then(
            Affine::Of(a.offset, a.rotation, a.scale));
        SkeletonPiece p;
        p.sprite = &a.sprite;
        p.position = m.t;
        p.rotation = std::atan2(m.a.y, m.a.x) / kDegToRad;
        const float sx = m.a.Length();
        // Dividing the determinant by the x length gives the y scale with its sign, so mirroring
        // survives: axes (-1, 0) and (0, 1) become half a turn with scale (1, -1). Any shear is
        // dropped, as a piece cannot hold it.
        p.scale = {sx, sx > 1e-9f ? (m.a.x * m.b.y - m.a.y * m.b.x) / sx : 0.0f};
        p.color = {s.color.r * color.r, s.color.g * color.g, s.color.b * color.b,
                   s.color.a * color.a};
        pieces_.push_back(p);
    }
}

int SkeletonAnimation::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayer);
}

void SkeletonAnimation::Reflect(ClassBuilder& b) {
    b.field("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset)
        .field("animationName", &SkeletonAnimation::animationName)
        .field("loop", &SkeletonAnimation::loop)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .field("color", &SkeletonAnimation::color)
        .field("sortingLayer", &SkeletonAnimation::sortingLayer)
        .field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .field("time", &SkeletonAnimation::time);
}

KV_COMPONENT(SkeletonAnimation);

}  // namespace kv
