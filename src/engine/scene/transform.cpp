/*
 * Keeps each object's pose relative to its parent and works out world poses by walking up the
 * parent chain on each call, with no cached matrices. Setters change the local values and end in
 * Touch, which takes a new stamp from a shared clock; version reads the newest stamp along the
 * chain, so a moved ancestor shows too. Counts of watched transforms are carried up to the
 * ancestors, so Touch can tell with one test whether the world must be told.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "platform/scene.h"

namespace kv {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// cos and sin of a turn in degrees. Most objects never turn: for zero the
// values are exactly what the library returns (1, and the zero itself),
// without calling it.
void CosSin(float degrees, float& c, float& s) {
    const float r = degrees * kDegToRad;
    if (r == 0) {
        c = 1;
        s = r;
        return;
    }
    c = std::cos(r);
    s = std::sin(r);
}

// Local-to-parent mapping of a 2D object: scale, then rotate about z, then
// translate. z is carried through unchanged.
Vec3 Apply(Vec3 p, Vec3 pos, Vec3 euler, Vec3 scale) {
    float c, s;
    CosSin(euler.z, c, s);
    const float x = p.x * scale.x, y = p.y * scale.y;
    return {pos.x + c * x - s * y, pos.y + s * x + c * y, pos.z + p.z * scale.z};
}

// Undoes Apply in reverse order: translation, turn, scale. An axis scaled to almost nothing has
// lost its coordinate, so it comes back as 0 rather than as infinity.
Vec3 Unapply(Vec3 p, Vec3 pos, Vec3 euler, Vec3 scale) {
    float c, s;
    CosSin(euler.z, c, s);
    const float dx = p.x - pos.x, dy = p.y - pos.y;
    const float x = c * dx + s * dy, y = -s * dx + c * dy;
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {div(x, scale.x), div(y, scale.y), div(p.z - pos.z, scale.z)};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = Apply(local, localPosition_, localEuler_, localScale_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unapply(inParent, localPosition_, localEuler_, localScale_);
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    NoteMove();
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetLocalPosition(Vec3 p) {
    NoteMove();
    localPosition_ = p;
    Touch();
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
    // Brings the sum into one turn: 750 becomes 30, and -30, which fmod leaves negative, becomes
    // 330.
    auto wrap = [](float a) {
        if (a >= 0 && a < 360.0f) return a;  // what fmod gives, for most angles
        a = std::fmod(a, 360.0f);
        return a < 0 ? a + 360.0f : a;
    };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

void Transform::SetEulerAngles(Vec3 world) {
    Vec3 parentEuler{};
    for (Transform* p = parent_; p; p = p->parent_) parentEuler += p->localEuler_;
    // Stored without wrapping: a world angle of 30 under a parent turned 90 is kept as -60.
    localEuler_ = world - parentEuler;
    Touch();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Transform* Transform::parent() const {
    return parent_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read before the links change, since it is computed through the old
    // parent chain.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    // The watched transforms in this subtree leave the old ancestors' counts here and join the new
    // ones' below; otherwise Touch on an ancestor would report needlessly or stay silent.
    AddWatchedBelow(parent_, -static_cast<int64_t>(watchedBelow_));
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    AddWatchedBelow(parent_, watchedBelow_);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scaled to almost nothing the world scale is kept as the local one,
        // avoiding a division by zero.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Touch();
    interpolate_ = false;  // the pose before is in another parent's space
    if (owner_) {
        // Re-parenting can change whether the object is live.
        owner_->SetActive(owner_->activeSelf());
    }
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

// Walks the path one part at a time: "../Door/Handle" goes to the parent, its child Door, then
// that one's child Handle. Empty parts and "." are skipped, so a leading slash does not jump to
// the root and an empty path gives this transform. Among children of equal name the first wins; a
// missing step gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = cur->parent_;
        } else {
            for (Transform* c : cur->children_)
                if (c->owner_ && c->owner_->name() == part) {
                    next = c;
                    break;
                }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

namespace {
// One clock for every transform: a change anywhere takes a stamp no transform
// has held before, so the newest stamp along a chain only ever grows.
uint64_t gChangeClock = 1;
}  // namespace

uint64_t Transform::version() const {
    uint64_t v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::NoteMove() {
    if (owner_) owner_->world().NoteMove(*this);
}

Vec3 Transform::DrawnLocal(const World& w) const {
    if (!interpolate_ || stepMark_ != w.stepSerial()) return localPosition_;
    // Points back to where the step began. Moving from 1 to 2 with alpha 0.25 gives d = -1 and
    // draws at 2 - 0.75 = 1.25.
    const Vec3 d = stepStart_ - localPosition_;
    // Farther than anything moves in one step: a teleport, shown at once.
    constexpr float kMaxStep = 3.0f;
    if (std::fabs(d.x) > kMaxStep || std::fabs(d.y) > kMaxStep) return localPosition_;
    return localPosition_ + d * (1.0f - w.interpolationAlpha());
}

Vec3 Transform::drawnPosition() const {
    if (!owner_) return position();
    const World& w = owner_->world();
    Vec3 p = DrawnLocal(w);
    for (const Transform* a = parent_; a; a = a->parent_)
        p = Apply(p, a->DrawnLocal(w), a->localEuler_, a->localScale_);
    return p;
}

void Transform::Touch() {
    version_ = ++gChangeClock;
    if (watchedBelow_) NoteWatchedChange();
}

void Transform::NoteWatchedChange() {
    // One entry until the world's flush clears the flag, however often the transform changes.
    if (changeNoted_ || !owner_) return;
    changeNoted_ = true;
    owner_->world().NoteWatchedChange(*this);
}

// Adds n, which may be negative, to from and each of its ancestors. A transform's count includes
// its own watches, because AddWatch starts at itself.
void Transform::AddWatchedBelow(Transform* from, int64_t n) {
    for (Transform* t = from; t; t = t->parent_)
        t->watchedBelow_ = static_cast<uint32_t>(t->watchedBelow_ + n);
}

void Transform::AddWatch() {
    ++watch_;
    AddWatchedBelow(this, 1);
}

void Transform::RemoveWatch() {
    // An unmatched call is ignored, as it could push the unsigned counts of the chain below zero.
    if (watch_ == 0) return;
    --watch_;
    AddWatchedBelow(this, -1);
}

}  // namespace kv
