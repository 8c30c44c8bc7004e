// The table and fluent front doors of the tween system.
#include <cctype>
#include <set>

#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace kv {
namespace {

using tween::Kind;
using tween::TweenRec;
using tween::TweenSystem;

// Looks the system up afresh on each call and gives null when no world is current, so callers test
// the result before using it.
TweenSystem* System() {
    World* w = World::Current();
    return w ? w->GetSystem<TweenSystem>() : nullptr;
}

// Table keys pass through here before comparison, so "EaseType" and "easetype" select the same
// setting.
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts float or int alternatives only. A bool is a separate alternative of the variant, so true
// is refused and not read as 1. On failure `out` keeps its old value.
bool AsFloat(const TweenValue& v, float& out) {
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
    return false;
}

/// Reads the keys every kind shares plus the kind's own; reports the rest.
class ArgReader {
public:
    ArgReader(const char* op, GameObject* target) : op_(op), target_(target) {}

    // Only logs. The record keeps whatever the setting held before, and the caller carries on with
    // the remaining keys. A null target is printed as "?".
    void Fail(const std::string& key, const std::string& what) {
        LogError(std::string("tween ") + op_ + " on '" + (target_ ? target_->name() : "?") +
                 "': \"" + key + "\" " + what);
    }

    /// Returns false for keys this reader does not know.
    bool Common(const std::string& key, const TweenValue& v, TweenRec& r) {
        if (key == "time" || key == "delay") {
            float f = 0;
            // Written as !(f >= 0) and not f < 0 so that NaN, which fails every comparison, is
            // refused too.
            if (!AsFloat(v, f) || !(f >= 0))
                Fail(key, "needs a number of seconds, not negative");
            else
                (key == "time" ? r.time : r.delay) = f;
        } else if (key == "easetype") {
            // A curve may be given by name or by its enum number. The number is range-checked
            // before the cast, so Easing::Evaluate gets no index below 0 or above Ease::Spring
            // from here.
            if (auto* s = std::get_if<std::string>(&v)) {
                if (!Easing::FromName(*s, r.ease))
                    Fail(key, "names no curve: '" + *s + "' (linear used)");
            } else if (auto* i = std::get_if<int>(&v);
                       i && *i >= 0 && *i <= static_cast<int>(Ease::Spring)) {
                r.ease = static_cast<Ease>(*i);
            } else {
                Fail(key, "needs a curve name");
            }
        } else if (key == "ignoretimescale") {
            if (auto* b = std::get_if<bool>(&v))
                r.ignoreTimeScale = *b;
            else
                Fail(key, "needs true or false");
        } else if (key == "onupdate" || key == "oncomplete") {
            if (auto* s = std::get_if<std::string>(&v))
                (key == "onupdate" ? r.onUpdate : r.onComplete) = *s;
            else
                Fail(key, "needs a handler name");
        } else if (key == "onupdatetarget" || key == "oncompletetarget") {
            // A null object is refused, which leaves the reference unset; Advance then sends the
            // message to the tween's own target.
            if (auto* o = std::get_if<GameObject*>(&v); o && *o)
                (key == "onupdatetarget" ? r.onUpdateTarget : r.onCompleteTarget) = ObjectRef(*o);
            else
                Fail(key, "needs an object");
        } else if (key == "oncompleteparams") {
            std::visit(
                [&](auto&& x) {
                    using T = std::decay_t<decltype(x)>;
                    // A bool travels as the int 1 or 0, the same form the UI bindings use for Bool
                    // handlers. The other alternatives are assigned as they are.
                    if constexpr (std::is_same_v<T, bool>)
                        r.onCompleteParams = x ? 1 : 0;
                    else
                        r.onCompleteParams = x;
                },
                v);
        } else {
            return false;
        }
        // True means the key was recognised, even if its value was refused above. Otherwise the
        // caller would report the same key a second time as unknown.
        return true;
    }

private:
    const char* op_;
    GameObject* target_;
};

// The shared last step of the table and fluent calls. It takes the record by value and moves it
// into the system; the caller gets back a handle holding the id, not a pointer, because the
// system's list may reallocate.
TweenHandle Start(TweenRec r, GameObject* target, const char* op) {
    TweenSystem* sys = System();
    if (!target || !sys) {
        LogError(std::string("tween ") + op + ": no target object or no running world");
        return {};
    }
    // Kept as a reference that can be tested each frame, so Advance can end the tween once the
    // object is gone.
    r.target = ObjectRef(target);
    return TweenHandle(sys->Add(std::move(r)));
}

/// A Vec3 from a table value, or a single axis from a number.
bool ReadVector(const TweenValue& v, Vec3& out, int& dims) {
    // `dims` records which form was given: 3 for Vec3, 2 for Vec2, 1 for a number, which lands in
    // x. A refused value leaves both outputs untouched.
    if (auto* a = std::get_if<Vec3>(&v)) return out = *a, dims = 3, true;
    if (auto* a = std::get_if<Vec2>(&v)) return out = Vec3(*a), dims = 2, true;
    float f = 0;
    if (AsFloat(v, f)) return out = {f, 0, 0}, dims = 1, true;
    return false;
}

// Serves both table calls. Keys are first gathered into locals and combined after the loop, so the
// result does not depend on whether "x" comes before or after "position", or where "islocal"
// stands.
TweenHandle Move(GameObject* target, const TweenArgs& args, bool by) {
    const char* op = by ? "MoveBy" : "MoveTo";
    TweenRec r;
    r.kind = by ? Kind::MoveBy : Kind::MoveTo;
    ArgReader rd(op, target);
    bool hasVector = false, isLocal = false;
    Vec3 vec;
    // Tracks which axes were named, since 0 is a valid coordinate and cannot stand for "not
    // given".
    bool axisSet[3] = {false, false, false};
    float axis[3] = {0, 0, 0};
    for (auto& [k, v] : args) {
        const std::string key = Lower(k);
        if (rd.Common(key, v, r)) continue;
        if (key == (by ? "amount" : "position")) {
            int dims = 0;
            // ReadVector also accepts a plain number, which would silently mean x alone; dims 1 is
            // therefore turned down here.
            if (!ReadVector(v, vec, dims) || dims == 1)
                rd.Fail(key, "needs a Vec2 or Vec3");
            else
                hasVector = true;
        } else if (key == "x" || key == "y" || key == "z") {
            // The key's letter doubles as the index: 'x' - 'x' is 0, 'y' - 'x' is 1 and 'z' - 'x'
            // is 2.
            float f = 0;
            if (!AsFloat(v, f))
                rd.Fail(key, "needs a number");
            else
                axis[key[0] - 'x'] = f, axisSet[key[0] - 'x'] = true;
        } else if (!by && key == "islocal") {
            if (auto* b = std::get_if<bool>(&v))
                isLocal = *b;
            else
                rd.Fail(key, "needs true or false");
        } else {
            rd.Fail(key, "is not a " + std::string(op) + " key");
        }
    }
    // Must come before target->transform() below. Start logs the null target and returns an empty
    // handle.
    if (!target) return Start(std::move(r), target, op);
    if (by) {
        // Single axes override the vector: amount (1, 2, 3) with y = 5 gives (1, 5, 3). Axes named
        // nowhere stay 0, so the object does not move along them.
        Vec3 off = hasVector ? vec : Vec3{};
        if (axisSet[0]) off.x = axis[0];
        if (axisSet[1]) off.y = axis[1];
        if (axisSet[2]) off.z = axis[2];
        r.to = off;  // made absolute when the tween begins
    } else {
        if (isLocal) r.kind = Kind::MoveToLocal;
        // Axes not given stay where they are when the move is asked for.
        Vec3 dest = isLocal ? target->transform().localPosition() : target->transform().position();
        // A vector replaces all three axes, then single axes override it. With no vector, an
        // object at (1, 2, 3) given x = 5 heads for (5, 2, 3).
        if (hasVector) dest = vec;
        if (axisSet[0]) dest.x = axis[0];
        if (axisSet[1]) dest.y = axis[1];
        if (axisSet[2]) dest.z = axis[2];
        r.to = dest;
    }
    return Start(std::move(r), target, op);
}

}  // namespace

// --- handle ------------------------------------------------------------------

TweenHandle& TweenHandle::SetEase(Ease e) {
    // The record is looked up by id on each call and the pointer is not kept, as adding a tween
    // can move the list. For a finished or killed tween Find gives null and the call does nothing.
    if (auto* s = System())
        if (auto* t = s->Find(id_)) t->ease = e;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Ignored once the tween has started: progress is elapsed minus delay, so a later change would
    // make it jump. std::max with 0 first also turns NaN into 0.
    if (auto* s = System())
        if (auto* t = s->Find(id_); t && !t->started) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto* s = System())
        if (auto* t = s->Find(id_)) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}
// Replaces an earlier callback. It runs after the named "oncomplete" handler, if there is one, and
// not at all when the tween is killed.
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
    if (auto* s = System())
        if (auto* t = s->Find(id_)) t->complete = std::move(f);
    return *this;
}
// The callback receives the x value for a value tween and the eased progress for moves and scales.
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> f) {
    if (auto* s = System())
        if (auto* t = s->Find(id_)) t->update = std::move(f);
    return *this;
}
// Only marks the record; FrameUpdate removes it later. The object stays at its current value and
// no completion callback runs.
void TweenHandle::Kill() {
    if (auto* s = System())
        if (auto* t = s->Find(id_)) t->done = true;
}
// True during the delay as well. Already false inside the completion callbacks, because Advance
// marks the tween done before calling them.
bool TweenHandle::IsActive() const {
    auto* s = System();
    return s && s->Find(id_);
}

// --- tables --------------------------------------------------------------------

TweenHandle Tween::ValueTo(GameObject* target, const TweenArgs& args) {
    TweenRec r;
    r.kind = Kind::Value;
    ArgReader rd("ValueTo", target);
    bool hasFrom = false, hasTo = false;
    // Both start at 1, the dims of a plain number, and change only when a value is read.
    int fromDims = 1, toDims = 1;
    for (auto& [k, v] : args) {
        const std::string key = Lower(k);
        if (rd.Common(key, v, r)) continue;
        if (key == "from" || key == "to") {
            Vec3 x;
            int dims = 1;
            if (!ReadVector(v, x, dims)) {
                rd.Fail(key, "needs a number, Vec2 or Vec3");
                continue;
            }
            if (key == "from")
                r.from = x, fromDims = dims, hasFrom = true;
            else
                r.to = x, toDims = dims, hasTo = true;
        } else {
            rd.Fail(key, "is not a ValueTo key");
        }
    }
    // These checks report but do not stop the tween. With mixed kinds the larger count wins: a
    // number "from" and a Vec3 "to" send Vec3 values to the handler.
    if (!hasFrom || !hasTo) rd.Fail(hasFrom ? "to" : "from", "is missing");
    if (fromDims != toDims) rd.Fail("to", "must be the same kind of value as \"from\"");
    r.dims = std::max(fromDims, toDims);
    return Start(std::move(r), target, "ValueTo");
}

TweenHandle Tween::MoveBy(GameObject* target, const TweenArgs& args) {
    return Move(target, args, true);
}
TweenHandle Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    return Move(target, args, false);
}

// Unlike the table form, negative times and delays are raised to 0 without a message. The offset
// stays relative until Advance turns it into a world position at the start.
TweenHandle Tween::MoveBy(GameObject* target, Vec3 offset, float time, Ease ease, float delay) {
    TweenRec r;
    r.kind = Kind::MoveBy;
    r.to = offset;
    r.time = std::max(0.0f, time);
    r.delay = std::max(0.0f, delay);
    r.ease = ease;
    return Start(std::move(r), target, "MoveBy");
}

// Sets all three world axes; keeping an axis where it is needs the table form. A time of 0 jumps
// to the position on the first update after the delay.
TweenHandle Tween::MoveTo(GameObject* target, Vec3 position, float time, Ease ease, float delay) {
    TweenRec r;
    r.kind = Kind::MoveTo;
    r.to = position;
    r.time = std::max(0.0f, time);
    r.delay = std::max(0.0f, delay);
    r.ease = ease;
    return Start(std::move(r), target, "MoveTo");
}

// Changes the local scale, and eases out where a plain record would run linear.
TweenHandle Tween::ScaleTo(GameObject* target, Vec3 scale, float time) {
    TweenRec r;
    r.kind = Kind::ScaleTo;
    r.to = scale;
    r.time = std::max(0.0f, time);
    r.ease = Ease::EaseOutQuad;
    return Start(std::move(r), target, "ScaleTo");
}

TweenHandle Tween::ScaleTo(GameObject* target, float s, float time) {
    return ScaleTo(target, Vec3{s, s, s}, time);
}

// Ends waiting tweens as well as running ones, without their completion callbacks.
void Tween::Stop(GameObject* target) {
    if (auto* s = System()) s->KillTarget(target);
}

int Tween::Count(GameObject* target) {
    auto* s = System();
    return s ? s->CountTarget(target) : 0;
}

}  // namespace kv
