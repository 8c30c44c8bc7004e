#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_library.h"
#include "engine/anim/animator_state.h"
#include "engine/scene/world.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace kv::anim {
namespace {

// Times are accumulated in doubles; an event exactly on a frame boundary must
// fire in that frame, not the next, whatever the rounding of the sum.
constexpr double kEps = 1e-7;

template <class V>
const V& Stepped(const std::vector<Key<V>>& keys, double t) {
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t + kEps) ++i;
    return keys[i].value;
}

float Mix(float a, float b, float f) {
    return a + (b - a) * f;
}
Vec3 Mix(Vec3 a, Vec3 b, float f) {
    return {Mix(a.x, b.x, f), Mix(a.y, b.y, f), Mix(a.z, b.z, f)};
}
Color Mix(Color a, Color b, float f) {
    return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
}

template <class V>
V Linear(const std::vector<Key<V>>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        if (t <= b.time) {
            const double span = b.time - a.time;
            if (span <= 0) return b.value;
            return Mix(a.value, b.value, static_cast<float>((t - a.time) / span));
        }
    }
    return keys.back().value;
}

double ClipTime(const Clip& c, double t) {
    if (!c.loop) return std::min(t, static_cast<double>(c.length));
    double local = std::fmod(t, static_cast<double>(c.length));
    if (c.length - local < kEps) local = 0;
    return local;
}

bool Passes(const AnimatorState& s, const Transition& t) {
    if (t.hasExitTime) {
        const double norm = s.time / s.ctrl->states[s.state].clip->length;
        if (norm + kEps < t.exitTime) return false;
    }
    for (const auto& c : t.conditions) {
        const ParamValue& v = s.params[c.param];
        const ParamKind kind = s.ctrl->params[c.param].kind;
        const float x = kind == ParamKind::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.op) {
            case CondOp::IsTrue:
                ok = v.b;
                break;
            case CondOp::IsFalse:
                ok = !v.b;
                break;
            case CondOp::Greater:
                ok = x > c.threshold;
                break;
            case CondOp::Less:
                ok = x < c.threshold;
                break;
            case CondOp::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case CondOp::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Whether every transition that may leave the state waits on parameters
// alone (none on an exit time): then what failed once fails until a
// parameter is written.
bool ExitsOnlyByParameters(const AnimatorState& s) {
    for (const auto& t : s.ctrl->anyState)
        if (t.hasExitTime) return false;
    for (const auto& t : s.ctrl->fromState[s.state])
        if (t.hasExitTime) return false;
    return true;
}

const Transition* FindTransition(const AnimatorState& s) {
    for (const auto& t : s.ctrl->anyState) {
        if (t.to == s.state && !t.canTransitionToSelf) continue;
        if (Passes(s, t)) return &t;
    }
    for (const auto& t : s.ctrl->fromState[s.state])
        if (Passes(s, t)) return &t;
    return nullptr;
}

/// Collects the events whose times lie in the clip-time window swept from
/// t0 to t1 (state time), wrapping around looping clips.
void EventsCrossed(const Clip& c, double t0, double t1, bool includeStart,
                   std::vector<const Event*>& out) {
    if (c.events.empty() || t1 < t0) return;
    const double L = c.length;
    auto collect = [&](double lo, double hi, bool loInclusive) {
        for (const auto& e : c.events) {
            const bool afterLo = loInclusive ? e.time + kEps >= lo : e.time > lo + kEps;
            if (afterLo && e.time <= hi + kEps) out.push_back(&e);
        }
    };
    if (!c.loop) {
        if (t0 > L + kEps && !includeStart) return;
        collect(t0, std::min(t1, L), includeStart);
        return;
    }
    const double c0 = std::floor((t0 + kEps) / L);
    const double c1 = std::floor((t1 + kEps) / L);
    // A huge step (a long pause, a speed spike) fires each event at most a
    // few times rather than looping for ever.
    const double cycles = std::min(c1 - c0, 64.0);
    for (double k = 0; k <= cycles; ++k) {
        const double cyc = c0 + k;
        const bool first = k == 0;
        const bool last = cyc == c1 || k == cycles;
        const double lo = first ? t0 - cyc * L : 0;
        const double hi = last ? t1 - cyc * L : L;
        // The wrap point belongs to the new cycle's start (time 0); an event
        // at exactly `length` fires at the end of the old one.
        collect(lo, hi, first ? includeStart : true);
    }
}

void ResolveTargets(Animator& a) {
    auto& s = a.state();
    s.targets.clear();
    s.parts.clear();
    s.inWorld = true;
    const Clip& clip = *s.ctrl->states[s.state].clip;
    for (const auto& tr : clip.tracks) {
        GameObject* target = a.gameObject();
        if (!tr.path.empty()) {
            Transform* t = a.transform().Find(tr.path);
            target = t ? t->gameObject() : nullptr;
            if (!target)
                ReportOnce("path|" + s.ctrl->name + "|" + clip.name + "|" + tr.path,
                           "animator on '" + a.gameObject()->name() + "': clip '" + clip.name +
                               "' animates missing child '" + tr.path + "'");
        }
        s.targets.emplace_back(target);
        AnimatorState::Parts parts;
        if (target) {
            parts.sprite = Ref<SpriteRenderer>(target->GetComponent<SpriteRenderer>());
            parts.image = Ref<Image>(target->GetComponent<Image>());
            parts.text = Ref<Text>(target->GetComponent<Text>());
            parts.mesh = Ref<TextMesh>(target->GetComponent<TextMesh>());
        }
        // Widgets live on the screen, not in the camera's view.
        if (parts.image.get() || parts.text.get()) s.inWorld = false;
        s.parts.push_back(parts);
    }
}

void SetSprite(const AnimatorState::Parts& p, const std::string& name) {
    if (auto* r = p.sprite.get()) {
        if (r->sprite != name) r->sprite = name;
    } else if (auto* img = p.image.get()) {
        if (img->sprite != name) img->sprite = name;
    }
}

void SetColor(const AnimatorState::Parts& p, Color c) {
    if (auto* r = p.sprite.get())
        r->color = c;
    else if (auto* img = p.image.get())
        img->color = c;
    else if (auto* t = p.text.get())
        t->color = c;
    else if (auto* m = p.mesh.get())
        m->color = c;
}

bool OnlyVisuals(const Clip& c) {
    for (const Track& t : c.tracks)
        if (!t.position.empty() || !t.scale.empty() || !t.rotation.empty() || !t.active.empty())
            return false;
    return true;
}

// The camera's view widened by a margin, so nothing pops at the edges; no
// camera means everything counts as seen.
struct View {
    bool any = false;
    float left = 0, right = 0, bottom = 0, top = 0;
    bool Sees(Vec3 p) const {
        return !any || (p.x >= left && p.x <= right && p.y >= bottom && p.y <= top);
    }
};

View ViewOf(const World& w) {
    constexpr float kMargin = 4.0f;
    constexpr float kAspect = 16.0f / 9.0f;
    View v;
    const auto* cams = w.Tagged("Cam");
    if (!cams) return v;
    for (const GameObject* cam : *cams) {
        if (cam->destroyed() || !cam->activeInHierarchy()) continue;
        float half = 5.625f;
        if (const auto* c = cam->GetComponent<Camera>(); c && c->orthographicSize > 0.5f)
            half = c->orthographicSize;
        const Vec3 at = cam->transform().position();
        v.any = true;
        v.left = at.x - half * kAspect - kMargin;
        v.right = at.x + half * kAspect + kMargin;
        v.bottom = at.y - half - kMargin;
        v.top = at.y + half + kMargin;
        break;
    }
    return v;
}

}  // namespace

void AnimationSystem::Register(Animator& a) {
    auto& s = a.state();
    if (s.registered) return;
    s.registered = true;
    s.seq = nextSeq_++;
    s.listed = true;
    animators_.push_back({s.seq, Ref<Animator>(&a)});
}

void AnimationSystem::Relist(Animator& a) {
    auto& s = a.state();
    if (s.listed) return;
    s.listed = true;
    const auto at = std::lower_bound(animators_.begin(), animators_.end(), s.seq,
                                     [](const Entry& e, uint64_t seq) { return e.seq < seq; });
    animators_.insert(at, {s.seq, Ref<Animator>(&a)});
}

void AnimationSystem::Enter(Animator& a, int state) {
    auto& s = a.state();
    s.state = state;
    a.stateMirror_ = s.ctrl->states[state].name;
    s.time = 0;
    s.justEntered = true;
    Wake(a);  // played while asleep: stepped again from the next frame on
    s.catchUp = false;
    s.owed = 0;
    ++s.generation;
    ResolveTargets(a);
    ApplyPose(a);
}

void AnimationSystem::ApplyPose(Animator& a, bool visuals) {
    auto& s = a.state();
    if (!s.ctrl || s.state < 0) return;
    const Clip& clip = *s.ctrl->states[s.state].clip;
    if (!visuals && OnlyVisuals(clip)) return;
    const double t = ClipTime(clip, s.time);
    for (size_t i = 0; i < clip.tracks.size() && i < s.targets.size(); ++i) {
        GameObject* obj = s.targets[i].get();
        if (!obj) continue;
        const Track& tr = clip.tracks[i];
        // Only changed values are written, so a still pose does not bump the
        // transform's version every frame (physics watches it).
        if (visuals && !tr.sprite.empty()) SetSprite(s.parts[i], Stepped(tr.sprite, t));
        if (visuals && !tr.color.empty()) SetColor(s.parts[i], Linear(tr.color, t));
        Transform& xf = obj->transform();
        if (!tr.position.empty()) {
            Vec3 p = Linear(tr.position, t);
            if (!(xf.localPosition() == p)) xf.SetLocalPosition(p);
        }
        if (!tr.scale.empty()) {
            Vec3 v = Linear(tr.scale, t);
            if (!(xf.localScale() == v)) xf.SetLocalScale(v);
        }
        if (!tr.rotation.empty()) {
            Vec3 v = Linear(tr.rotation, t);
            if (!(xf.localEulerAngles() == v)) xf.SetLocalEulerAngles(v);
        }
        if (!tr.active.empty()) {
            const bool on = Stepped(tr.active, t);
            if (obj == a.gameObject()) {
                ReportOnce("selfactive|" + s.ctrl->name + "|" + clip.name,
                           "animator on '" + obj->name() + "': clip '" + clip.name +
                               "' may not switch its own object off (it would freeze itself)");
            } else if (obj->activeSelf() != on) {
                obj->SetActive(on);
            }
        }
    }
}

void AnimationSystem::Step(Animator& a, double dt, bool onScreen) {
    auto& s = a.state();
    if (!s.ctrl || s.state < 0) return;
    const bool quiet = s.quietGeneration == s.generation && s.quietStamp == s.paramStamp;
    if (const Transition* t = quiet ? nullptr : FindTransition(s)) {
        for (const auto& c : t->conditions)
            if (s.ctrl->params[c.param].kind == ParamKind::Trigger) s.params[c.param].b = false;
        Enter(a, t->to);
        if (!a.isActiveAndEnabled()) return;
    } else if (!quiet && ExitsOnlyByParameters(s)) {
        s.quietGeneration = s.generation;
        s.quietStamp = s.paramStamp;
    }
    const State& st = s.ctrl->states[s.state];
    double rate = static_cast<double>(a.speed) * st.speed;
    if (st.speedParam >= 0) rate *= s.params[st.speedParam].f;
    if (!(rate > 0)) rate = 0;  // also catches NaN: a bad speed holds the frame
    const double t0 = s.time;
    const double t1 = t0 + dt * rate;
    const bool includeStart = s.justEntered;
    s.justEntered = false;
    s.time = t1;
    // Asleep off screen: a clip of sprites and colours without events only
    // lets its time run (a level's many spinning pickups).
    if (!onScreen && st.clip->events.empty() && OnlyVisuals(*st.clip)) return;
    // Off screen nobody sees the frames: time, transitions, events and
    // whatever moves or switches objects go on, sprites and colours wait.
    ApplyPose(a, onScreen);

    std::vector<const Event*> events;  // allocates only in frames that fire events
    EventsCrossed(*st.clip, t0, t1, includeStart, events);
    const uint64_t gen = s.generation;
    for (const Event* e : events) {
        // A handler may disable the animator, hide its object or jump to
        // another state; the rest of this frame's events then do not fire.
        if (!a.isActiveAndEnabled() || s.generation != gen) return;
        a.gameObject()->SendMessage(e->function, e->arg, SendOptions::DontRequireReceiver);
    }
}

namespace {
// Sleepers are filed in columns of the world this wide (units): a frame looks
// at the two or three the camera's widened view spans.
constexpr float kColumnWidth = 16.0f;

int ColumnOf(float x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(std::floor(std::clamp(x, -1e9f, 1e9f) / kColumnWidth));
}

// Nothing but time can change in this state: nothing to see off screen,
// no event to fire, no transition to take.
bool OnlyTimeRuns(const AnimatorState& s) {
    if (!s.ctrl || s.state < 0) return false;
    const Clip& clip = *s.ctrl->states[s.state].clip;
    return clip.events.empty() && OnlyVisuals(clip) && s.ctrl->anyState.empty() &&
           s.ctrl->fromState[s.state].empty();
}
}  // namespace

bool AnimationSystem::Stale(const Sleeper& z) {
    const Animator* a = z.ref.get();
    return !a || !a->state_->asleep || a->state_->sleeps != z.sleeps;
}

size_t AnimationSystem::SleepingCount() const {
    size_t n = 0;
    for (const auto& [key, col] : columns_)
        for (const Sleeper& z : col) n += !Stale(z);
    return n;
}

void AnimationSystem::Sleep(Animator& a) {
    auto& s = a.state();
    s.asleep = true;
    s.sleptAt = a.unscaledTime ? unscaledClock_ : clock_;
    ++s.sleeps;
    Transform& t = a.transform();
    const Vec3 p = t.position();
    const int key = ColumnOf(p.x);
    s.sleepColumn = key;
    t.AddWatch();
    columns_[key].push_back({s.sleeps, Ref<Animator>(&a), ObjectRef(a.gameObject()), &t, p.xy()});
    filedAt_[&t].push_back(key);
}

void AnimationSystem::Unfile(int key, Column& col, size_t i) {
    const Sleeper z = col[i];
    col.erase(col.begin() + static_cast<std::ptrdiff_t>(i));
    if (auto it = filedAt_.find(z.at); it != filedAt_.end()) {
        auto& keys = it->second;
        if (auto k = std::find(keys.begin(), keys.end(), key); k != keys.end()) keys.erase(k);
        if (keys.empty()) filedAt_.erase(it);
    }
    // A deleted object took its watches with it.
    if (GameObject* o = z.obj.get()) o->transform().RemoveWatch();
}

void AnimationSystem::Wake(Animator& a) {
    auto& s = a.state();
    if (!s.asleep) return;
    s.asleep = false;
    s.catchUp = true;
    auto* sys = a.gameObject()->world().GetSystem<AnimationSystem>();
    if (!sys) return;
    s.owed = (a.unscaledTime ? sys->unscaledClock_ : sys->clock_) - s.sleptAt;
    if (auto it = sys->columns_.find(s.sleepColumn); it != sys->columns_.end()) {
        Column& col = it->second;
        for (size_t i = 0; i < col.size(); ++i)
            if (col[i].ref.get() == &a && col[i].sleeps == s.sleeps) {
                sys->Unfile(it->first, col, i);
                break;
            }
    }
    sys->woken_.emplace_back(&a);
}

template <class View>
void AnimationSystem::LookAt(int key, Column& col, const View& view) {
    for (size_t i = 0; i < col.size();) {
        const Sleeper& z = col[i];
        if (Stale(z)) {
            Unfile(key, col, i);
            continue;
        }
        Animator* a = z.ref.get();
        if (view.Sees({z.pos.x, z.pos.y, 0}) && a->isActiveAndEnabled()) {
            auto& s = a->state();
            s.asleep = false;
            s.catchUp = true;
            s.owed = (a->unscaledTime ? unscaledClock_ : clock_) - s.sleptAt;
            Unfile(key, col, i);
            Relist(*a);
            continue;
        }
        ++i;
    }
}

void AnimationSystem::Refile(GameObject& obj) {
    const Transform& t = obj.transform();
    auto found = filedAt_.find(&t);
    if (found == filedAt_.end()) return;
    const std::vector<int> keys = found->second;
    const Vec3 p = t.position();
    const int to = ColumnOf(p.x);
    for (int key : keys) {
        auto it = columns_.find(key);
        if (it == columns_.end()) continue;
        Column& col = it->second;
        for (size_t i = 0; i < col.size();) {
            Sleeper& z = col[i];
            if (z.at != &t || z.obj.get() != &obj || Stale(z)) {
                ++i;
                continue;
            }
            z.pos = p.xy();
            if (to == key) {
                ++i;
                continue;
            }
            z.ref.get()->state().sleepColumn = to;
            columns_[to].push_back(z);  // may grow the map, never moves `col`
            col.erase(col.begin() + static_cast<std::ptrdiff_t>(i));
            auto& filed = filedAt_[&t];
            if (auto k = std::find(filed.begin(), filed.end(), key); k != filed.end()) *k = to;
        }
    }
}

void AnimationSystem::OnWatchedChanges(const std::vector<Transform*>& changed) {
    if (filedAt_.empty()) return;
    auto visit = [&](auto& self, const Transform& t) -> void {
        if (t.watched() && filedAt_.count(&t)) moved_.emplace_back(t.gameObject());
        for (int i = 0; i < t.childCount(); ++i)
            if (const Transform* c = t.GetChild(i); c->watchedBelow()) self(self, *c);
    };
    for (const Transform* t : changed) visit(visit, *t);
}

void AnimationSystem::FrameUpdate(double dt, double unscaledDt) {
    // Animators created by an event this frame start advancing next frame.
    const View view = world ? ViewOf(*world) : View{};
    ++frame_;
    clock_ += dt;
    unscaledClock_ += unscaledDt;
    if (world) world->FlushWatchedChanges();  // sleepers carried elsewhere
    for (auto& r : woken_)
        if (Animator* a = r.get()) Relist(*a);
    woken_.clear();
    for (const ObjectRef& o : moved_)
        if (GameObject* g = o.get()) Refile(*g);
    moved_.clear();
    // Sleepers in view wake and catch up the time they slept.
    if (!view.any) {
        for (auto& [key, col] : columns_) LookAt(key, col, view);
    } else {
        const int last = ColumnOf(view.right);
        for (auto it = columns_.lower_bound(ColumnOf(view.left));
             it != columns_.end() && it->first <= last; ++it)
            LookAt(it->first, it->second, view);
    }
    // One column a frame is looked over for sleepers that went away.
    if (!columns_.empty()) {
        auto it = columns_.lower_bound(sweep_);
        if (it == columns_.end()) it = columns_.begin();
        Column& col = it->second;
        for (size_t i = 0; i < col.size();)
            if (Stale(col[i]))
                Unfile(it->first, col, i);
            else
                ++i;
        sweep_ = it->first + 1;
        if (col.empty()) columns_.erase(it);
    }

    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        if (a->state().boundName != a->controller) a->SetController(a->controller);
        auto& s = a->state();
        if (s.asleep) continue;  // fell asleep earlier this frame, woken again next
        if (s.catchUp) {
            s.catchUp = false;
            const double owed = s.owed;
            s.owed = 0;
            Step(*a, owed, true);
            continue;
        }
        const double step = a->unscaledTime ? unscaledDt : dt;
        const bool seen = !s.inWorld || view.Sees(a->transform().position());
        Step(*a, step, seen);
        if (!seen && a->isActiveAndEnabled() && OnlyTimeRuns(s)) Sleep(*a);
    }
    std::erase_if(animators_, [](const Entry& e) {
        Animator* a = e.ref.get();
        if (a && a->state().asleep) a->state().listed = false;
        return !a || !a->state().listed;
    });
}

KV_SYSTEM(AnimationSystem, 200);

}  // namespace kv::anim
