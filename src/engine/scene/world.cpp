/*
 * Runs the life of a world's objects: it creates them, wakes and puts them to sleep, drives them
 * once per Tick and removes them. Tick sets the order: pending starts, fixed steps, updates, timed
 * calls, routines, systems, late updates, then EndOfFrame, where queued destruction and a
 * requested scene load happen. The start and update lists hold handles, which resolve to null once
 * the component is gone, so removal need not search them. Handlers may add work while these lists
 * run, so the loops go by index or over a list taken beforehand.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/scene_catalog.h"
#include "platform/log.h"

namespace kv {
namespace {
constexpr std::string_view kUntagged = "Untagged";
}  // namespace
namespace {
World* g_current = nullptr;

int64_t ToUs(double seconds) {
    // The cast cuts towards zero, so half a unit is added first to round to the nearest: 0.0166667
    // s becomes 16667 us.
    return static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}

template <class F>
void ForSubtree(GameObject& obj, F&& f) {
    f(obj);
    Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) ForSubtree(*t.GetChild(i)->gameObject(), f);
}
}  // namespace

World::World() {
    if (!g_current) g_current = this;
    for (auto& [priority, factory] : RegisteredSystems()) {
        (void)priority;
        AddSystem(factory());
    }
}

World::~World() {
    for (auto& o : objects_) o->live_ = false;  // no callbacks during teardown
    // Destroying a suspended routine runs the destructors of its locals, so it comes while the
    // objects those may refer to still exist. Systems hear of each object before it is freed and
    // go last themselves.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    for (auto& o : objects_)
        for (auto& s : systems_) s->OnObjectDeleted(*o);
    objects_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    return g_current;
}
void World::MakeCurrent() {
    g_current = this;
}

void World::AddSystem(std::unique_ptr<EngineSystem> s) {
    s->world = this;
    systems_.push_back(std::move(s));
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(this));
    obj->name_ = std::move(name);
    GameObject* raw = obj.get();
    // Serials grow with creation, and Retagged sorts by them to keep each tag's objects in
    // creation order.
    raw->serial_ = nextObjectSerial_++;
    // Made during a fixed step: first shown where it is placed, not swept in.
    if (clock_.inFixedStep) raw->transform_.stepMark_ = stepSerial_;
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    }
    return raw;
}

Component* World::AddComponent(GameObject& obj, const ClassInfo& info) {
    std::unique_ptr<Component> c = info.create();
    c->owner_ = &obj;
    c->info_ = &info;
    c->handle_ = handles::Allocate(c.get());
    Component* raw = c.get();
    obj.components_.push_back(std::move(c));
    if (info.hasUpdate) updateList_.push_back(raw->handle_);
    if (info.hasFixedUpdate) fixedList_.push_back(raw->handle_);
    if (info.hasLateUpdate) lateList_.push_back(raw->handle_);
    pendingStart_.push_back(raw->handle_);
    // Components added to a live object at run time wake at once.
    if (obj.live_) EnableComponent(*raw);
    return raw;
}

void World::EnableComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call so that Awake cannot run twice if it switches its own component off
        // and on. Awake comes with the first activation of the object even when the component is
        // disabled; OnEnable needs both.
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled the component or the object.
    if (c.enabled_ && !c.onEnableCalled_ && c.owner_->live_ && !c.destroyed_) {
        c.onEnableCalled_ = true;
        // RunPendingStarts dropped this component from its list while it was not active, so it is
        // queued again for its first Start.
        if (c.startParked_) {
            c.startParked_ = false;
            pendingStart_.push_back(c.handle_);
        }
        c.OnEnable();
    }
}

void World::DisableComponent(Component& c) {
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

void World::Activate(GameObject& root) {
    const bool parentLive = !root.transform_.parent_ || root.transform_.parent_->owner_->live_;
    ApplyLive(root, parentLive);
}

void World::ApplyLive(GameObject& obj, bool parentLive) {
    // An active child of an inactive parent is not live but keeps its own flag, so it comes alive
    // when the parent does.
    const bool live = parentLive && obj.activeSelf_ && !obj.destroyed_;
    if (live != obj.live_) {
        // Written before the callbacks, because EnableComponent reads it.
        obj.live_ = live;
        if (live) {
            // Index loop: Awake may add components.
            for (size_t i = 0; i < obj.components_.size(); ++i)
                EnableComponent(*obj.components_[i]);
        } else {
            for (size_t i = 0; i < obj.components_.size(); ++i) {
                DisableComponent(*obj.components_[i]);
                // Routines end when the object goes inactive; disabling just the component through
                // SetComponentEnabled leaves them running.
                DropRoutinesOf(*obj.components_[i]);
            }
        }
    }
    Transform& t = obj.transform_;
    // Visited even when this object did not change, so a child that has just been attached or
    // switched gets the right state.
    for (size_t i = 0; i < t.children_.size(); ++i) ApplyLive(*t.children_[i]->owner_, live);
}

void World::SetActive(GameObject& obj, bool active) {
    obj.activeSelf_ = active;
    Activate(obj);
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.owner_->live_) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyed_) return;
    if (delay > 0) {
        // Counted in scaled time, so it stands still while the time scale is 0. The object is not
        // marked yet: if it is destroyed sooner, the handle resolves to null and the entry does
        // nothing.
        delayedDestroys_.push_back({obj->handle_, clock_.scaledUs + ToUs(delay)});
        return;
    }
    // Marks the object at once, so a second call is ignored, but it stays in memory and keeps
    // updating until EndOfFrame.
    obj->destroyed_ = true;
    destroyQueue_.push_back(obj->handle_);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Asking twice in a frame queues it twice; the second entry resolves to null.
    componentDestroyQueue_.push_back(c->handle_);
}

void World::MarkPersistent(GameObject* obj) {
    if (!obj) return;
    // Only a root survives on its own; persisting a child persists its root.
    while (obj->transform_.parent_) obj = obj->transform_.parent_->owner_;
    obj->persistent_ = true;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_.parent_) out.push_back(o.get());
    return out;
}

std::vector<Component*> World::LiveComponents() const {
    std::vector<Component*> out;
    for (auto& o : objects_)
        if (o->live_)
            for (auto& c : o->components_)
                if (!c->destroyed_) out.push_back(c.get());
    return out;
}

// --- messages -------------------------------------------------------------

bool World::CallHandler(Component& c, std::string_view method, const MessageArg& arg) {
    const HandlerInfo* h = c.info_->FindHandler(method);
    if (!h) return false;
    const bool hasArg = !std::holds_alternative<std::monostate>(arg);
    bool ok = true;
    // Numbers stand in for each other and for a bool, and the two vector kinds are
    // interchangeable. An object handler also accepts no argument.
    switch (h->arg) {
        case ArgKind::None:
            break;
        case ArgKind::Float:
        case ArgKind::Int:
        case ArgKind::Bool:
            ok = std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
            break;
        case ArgKind::String:
            ok = std::holds_alternative<std::string>(arg);
            break;
        case ArgKind::Vec2:
        case ArgKind::Vec3:
            ok = std::holds_alternative<Vec2>(arg) || std::holds_alternative<Vec3>(arg);
            break;
        case ArgKind::Object:
            ok = std::holds_alternative<GameObject*>(arg) || !hasArg;
            break;
    }
    if (!ok) {
        LogError("handler " + c.info_->name + "." + std::string(method) + " on '" +
                 c.owner_->name_ + "' called with a wrong or missing argument");
        return true;  // it exists; the caller must not report "no receiver"
    }
    h->call(c, arg);
    return true;
}

bool World::Send(GameObject& obj, std::string_view method, const MessageArg& arg, SendOptions opt) {
    bool handled = false;
    // An object that is not live receives nothing, so a message that requires a receiver logs an
    // error for it.
    if (obj.live_) {
        // Components are only erased at the end of the frame, so indices stay
        // valid; ones a handler adds now do not receive this message.
        const size_t n = obj.components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component& c = *obj.components_[i];
            if (!c.destroyed_ && CallHandler(c, method, arg)) handled = true;
        }
    }
    if (!handled && opt == SendOptions::RequireReceiver)
        LogError("message '" + std::string(method) + "' sent to '" + obj.name_ +
                 "' has no receiver");
    return handled;
}

// --- delayed calls and routines ----------------------------------------------

void World::Invoke(Component& c, std::string_view method, float delay, float rate, bool repeat) {
    if (!c.info_->FindHandler(method)) {
        LogError("Invoke: " + c.info_->name + " has no handler '" + std::string(method) + "'");
        return;
    }
    // A negative delay counts as 0. A repeating call gets a rate of at least 1 us so that its due
    // time moves on after each firing.
    invocations_.push_back({c.handle_, std::string(method),
                            clock_.scaledUs + ToUs(std::max(0.0f, delay)),
                            std::max<int64_t>(ToUs(rate), repeat ? 1 : 0), repeat});
}

void World::CancelInvoke(Component& c, std::string_view method, bool all) {
    std::erase_if(invocations_, [&](const Invocation& i) {
        return i.comp == c.handle_ && (all || i.method == method);
    });
}

bool World::IsInvoking(const Component& c, std::string_view method) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) {
        return i.comp == c.handle_ && i.method == method;
    });
}

void World::RunInvocations() {
    const int64_t now = clock_.scaledUs;
    // Copies, so that handlers can schedule and cancel in invocations_ while the loop below runs.
    std::vector<Invocation> due;
    for (const Invocation& inv : invocations_)
        if (inv.dueUs <= now) due.push_back(inv);
    if (due.empty()) return;
    // Fire in due order, then in order of scheduling.
    std::stable_sort(due.begin(), due.end(),
                     [](const Invocation& x, const Invocation& y) { return x.dueUs < y.dueUs; });
    // One-shot calls leave the list, repeating ones move on; calls the
    // handlers schedule now wait for the next frame.
    std::erase_if(invocations_, [now](Invocation& inv) {
        if (inv.dueUs > now) return false;
        if (!inv.repeat) return true;
        // Counted from the old due time, not from now, so the rhythm does not drift. A call due at
        // 1.0 s with a rate of 0.5 s, reached at 1.8 s, fires once and is next due at 1.5 s, so it
        // catches up one firing per frame.
        inv.dueUs += inv.rateUs;
        return false;
    });
    for (const Invocation& inv : due) {
        auto* c = static_cast<Component*>(handles::Resolve(inv.comp));
        if (!c || c->destroyed_) continue;
        // A repeating call cancelled by an earlier handler this frame must not fire.
        if (inv.repeat && !IsInvoking(*c, inv.method)) continue;
        CallHandler(*c, inv.method, {});
    }
}

void World::StartRoutine(Component& c, std::string_view name, Routine r) {
    // The world owns the coroutine from here on and has to destroy it on each path.
    Routine::Handle h = r.Release();
    if (!h) return;
    if (!c.owner_->live_) {
        LogError("routine started on inactive object '" + c.owner_->name_ + "'");
        h.destroy();
        return;
    }
    routines_.push_back({c.handle_, std::string(name), h, 0, false});
    Resume(routines_.size() - 1);
}

void World::Resume(size_t index) {
    Routine::Handle h = routines_[index].handle;
    h.resume();
    // The routine may have started others: the list can have grown (never
    // shrunk), so look the entry up again by its index.
    RoutineEntry& e = routines_[index];
    if (h.done()) {
        // Marked, not erased: ResumeRoutines may be walking the list by index, and its closing
        // sweep frees finished entries.
        e.finished = true;
        return;
    }
    const WaitState& w = h.promise().wait;
    // Waits are measured from the moment of suspension: 0.5 s asked for at 2,000,000 us falls due
    // at 2,500,000.
    if (w.kind == WaitState::Kind::ScaledSeconds) e.dueUs = clock_.scaledUs + ToUs(w.seconds);
    if (w.kind == WaitState::Kind::RealSeconds) e.dueUs = clock_.unscaledUs + ToUs(w.seconds);
}

void World::StopRoutine(Component& c, std::string_view name, bool all) {
    // A routine can stop itself from its own body, where destroying its frame would be invalid, so
    // it is just marked.
    for (auto& r : routines_)
        if (r.comp == c.handle_ && !r.finished && (all || r.name == name)) r.finished = true;
}

void World::DropRoutinesOf(const Component& c) {
    for (auto& r : routines_)
        if (r.comp == c.handle_) r.finished = true;
}

void World::ResumeRoutines(WaitState::Kind phase) {
    // Routines started during this pass have already run to their first wait and are left for the
    // next pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].finished) continue;
        Routine::Handle h = routines_[i].handle;
        const WaitState& w = h.promise().wait;
        bool ready = false;
        // The fixed phase wakes just those waiting for a fixed step; the frame phase handles the
        // other kinds and leaves those alone.
        if (phase == WaitState::Kind::NextFixedStep) {
            ready = w.kind == WaitState::Kind::NextFixedStep;
        } else {
            switch (w.kind) {
                case WaitState::Kind::NextFrame:
                    ready = true;
                    break;
                case WaitState::Kind::ScaledSeconds:
                    ready = clock_.scaledUs >= routines_[i].dueUs;
                    break;
                case WaitState::Kind::RealSeconds:
                    ready = clock_.unscaledUs >= routines_[i].dueUs;
                    break;
                case WaitState::Kind::Until:
                    ready = !w.until || w.until();
                    break;
                case WaitState::Kind::NextFixedStep:
                    break;
            }
        }
        if (ready) Resume(i);
    }
    size_t w = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].finished) {
            routines_[i].handle.destroy();
        } else {
            if (w != i) routines_[w] = std::move(routines_[i]);
            ++w;
        }
    }
    routines_.resize(w);
}

// --- frame -----------------------------------------------------------------

void World::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    std::vector<HandleId> pending;
    // Components added by a Start handler land in the fresh list and wait for the next call, which
    // within the same Tick may be the one just before Update.
    pending.swap(pendingStart_);
    for (HandleId id : pending) {
        auto* c = static_cast<Component*>(handles::Resolve(id));
        if (!c || c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Starts when it first goes live; until then no frame looks at it.
            c->startParked_ = true;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

void World::RunList(std::vector<HandleId>& list, void (Component::*fn)()) {
    const size_t n = list.size();
    size_t dead = 0;
    for (size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(handles::Resolve(list[i]));
        if (!c) {
            ++dead;
            continue;
        }
        if (c->started_ && c->enabled_ && c->owner_->live_ && !c->destroyed_) (c->*fn)();
    }
    // Rebuilding waits until dead entries pass both 64 and a quarter of the list: of 400 entries,
    // 100 dead are left and 101 are cleared out.
    if (dead > 64 && dead * 4 > n) Compact(list);
}

void World::Compact(std::vector<HandleId>& list) {
    std::erase_if(list, [](HandleId id) { return handles::Resolve(id) == nullptr; });
}

void World::Tick(double realDt) {
    MakeCurrent();
    inTick_ = true;
    WorldClock& k = clock_;
    ++k.frameCount;
    k.unscaledDeltaUs = ToUs(realDt);
    k.unscaledUs += k.unscaledDeltaUs;
    // At time scale 0 this is 0: fixed steps and the scaled clock stand still while real time goes
    // on.
    const int64_t scaledDt = ToUs(realDt * k.timeScale);

    RunPendingStarts();
    k.fixedAccumulatorUs += scaledDt;
    // Never more than a few steps per frame, so a long stall cannot spiral.
    int steps = 0;
    // With a 20 ms step, a 50 ms frame runs two steps and carries 10 ms over.
    while (k.fixedAccumulatorUs >= k.fixedStepUs && steps < 8) {
        k.fixedAccumulatorUs -= k.fixedStepUs;
        k.fixedUs += k.fixedStepUs;
        ++steps;
        k.inFixedStep = true;
        ++stepSerial_;
        // Code that reads the delta inside a step sees the step's length; the frame's own delta is
        // put back after the loop.
        k.deltaUs = k.fixedStepUs;
        RunList(fixedList_, &Component::FixedUpdate);
        for (auto& s : systems_) s->FixedStep(k.fixedStepUs / 1e6);
        ResumeRoutines(WaitState::Kind::NextFixedStep);
        k.inFixedStep = false;
    }
    // Time still owed after the eighth step is dropped: of a 1 s stall with a 20 ms step, 160 ms
    // is simulated.
    if (steps == 8) k.fixedAccumulatorUs = 0;

    k.scaledUs += scaledDt;
    k.deltaUs = scaledDt;
    RunPendingStarts();
    RunList(updateList_, &Component::Update);
    RunInvocations();
    ResumeRoutines(WaitState::Kind::NextFrame);
    for (auto& s : systems_) s->FrameUpdate(scaledDt / 1e6, k.unscaledDeltaUs / 1e6);
    RunList(lateList_, &Component::LateUpdate);
    for (auto& s : systems_) s->LateFrame(scaledDt / 1e6);
    // Deletion waits until here, when no component list is being walked.
    EndOfFrame();
    inTick_ = false;
}

const std::vector<GameObject*>* World::Tagged(std::string_view tag) const {
    // Untagged objects are not indexed. Null tells the caller so, while an unused tag gives an
    // empty list.
    if (tag == kUntagged) return nullptr;
    static const std::vector<GameObject*> kNone;
    auto it = tagIndex_.find(tag);
    return it == tagIndex_.end() ? &kNone : &it->second;
}

void World::Retagged(GameObject& obj, const std::string& oldTag) {
    if (oldTag != kUntagged) {
        if (auto it = tagIndex_.find(oldTag); it != tagIndex_.end()) std::erase(it->second, &obj);
    }
    if (obj.tag_ == kUntagged) return;
    auto& list = tagIndex_[obj.tag_];
    // Sorted insert by serial: an object with serial 5 goes between 3 and 9 whenever it was
    // tagged.
    auto at = std::lower_bound(list.begin(), list.end(), obj.serial_,
                               [](const GameObject* o, uint64_t s) { return o->serial_ < s; });
    list.insert(at, &obj);
}

void World::FlushWatchedChanges() {
    if (watchedChanges_.empty()) return;
    flushing_.clear();
    flushing_.swap(watchedChanges_);
    // Cleared before the systems are told, so a change a system makes in reply can be noted for
    // the next flush.
    for (Transform* t : flushing_) t->changeNoted_ = false;
    for (auto& s : systems_) s->OnWatchedChanges(flushing_);
}

float World::interpolationAlpha() const {
    if (clock_.fixedStepUs <= 0) return 1.0f;
    // With 5 ms left over of a 20 ms step the result is 0.25, a quarter of the way from the step's
    // start pose to its end.
    const float a =
        static_cast<float>(clock_.fixedAccumulatorUs) / static_cast<float>(clock_.fixedStepUs);
    return std::clamp(a, 0.0f, 1.0f);
}

void World::EndOfFrame() {
    // Timed destructions that are due join this frame's queue.
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->second <= clock_.scaledUs) {
            Destroy(static_cast<GameObject*>(handles::Resolve(it->first)), 0);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy handlers may destroy more; loop until nothing is left.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        std::vector<HandleId> comps;
        comps.swap(componentDestroyQueue_);
        for (HandleId id : comps) {
            auto* c = static_cast<Component*>(handles::Resolve(id));
            if (!c || c->destroyed_) continue;
            GameObject* o = c->owner_;
            DisableComponent(*c);
            DropRoutinesOf(*c);
            // Set before OnDestroy, so a handler that destroys its own component again is ignored.
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            std::erase_if(invocations_, [&](const Invocation& i) { return i.comp == c->handle_; });
            o->components_.erase(std::find_if(o->components_.begin(), o->components_.end(),
                                              [&](auto& p) { return p.get() == c; }));
        }
        std::vector<HandleId> objs;
        objs.swap(destroyQueue_);
        for (HandleId id : objs) {
            // Objects already removed with a destroyed ancestor resolve to null.
            if (auto* o = static_cast<GameObject*>(handles::Resolve(id))) DeleteObjectNow(o);
        }
    }
    if (!pendingLoad_.empty()) {
        std::string name;
        // Emptied before loading, so a failed scene is not tried again each frame.
        name.swap(pendingLoad_);
        try {
            LoadSceneNow(name);
        } catch (const std::exception& e) {
            LogError(std::string("cannot load scene '") + name + "': " + e.what());
            if (onSceneLoadFailed) onSceneLoadFailed(name, e.what());
        }
    }
}

// Works in passes over the whole subtree so that handlers meet a consistent state: first
// everything is marked and disabled, then OnDestroy runs while all the objects still exist, then
// lists and systems let go of them, and the memory is freed last.
void World::DeleteObjectNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    ForSubtree(*root, [&](GameObject& o) { subtree.push_back(&o); });
    for (GameObject* o : subtree) {
        // Descendants are marked too, so destroying one from a handler is ignored.
        o->destroyed_ = true;
        if (o->tag_ != kUntagged) {
            auto it = tagIndex_.find(o->tag_);
            if (it != tagIndex_.end()) std::erase(it->second, o);
        }
        if (o->live_) {
            o->live_ = false;
            for (auto& c : o->components_) DisableComponent(*c);
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            DropRoutinesOf(*c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyed_ = true;
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            const HandleId id = c->handle_;
            std::erase_if(invocations_, [&](const Invocation& i) { return i.comp == id; });
        }
        for (auto& s : systems_) s->OnObjectDeleted(*o);
    }
    // watchedChanges_ holds plain pointers, which would dangle once the objects are freed.
    for (GameObject* o : subtree)
        if (o->transform_.changeNoted_) std::erase(watchedChanges_, &o->transform_);
    if (Transform* p = root->transform_.parent_) {
        std::erase(p->children_, &root->transform_);
        // Watched transforms in the subtree leave the counts of its former ancestors.
        Transform::AddWatchedBelow(p, -static_cast<int64_t>(root->transform_.watchedBelow_));
    }
    root->transform_.parent_ = nullptr;
    // Finished routines hold frames that may refer to these components.
    std::erase_if(routines_, [](RoutineEntry& r) {
        if (!r.finished) return false;
        r.handle.destroy();
        return true;
    });
    std::vector<GameObject*> sorted = subtree;
    std::sort(sorted.begin(), sorted.end());
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) {
        return std::binary_search(sorted.begin(), sorted.end(), p.get());
    });
}

// --- application ---------------------------------------------------------------

void World::ApplicationPause(bool paused) {
    // A list taken beforehand, so handlers can create objects without disturbing the loop.
    for (Component* c : LiveComponents())
        if (c->enabled_) c->OnApplicationPause(paused);
}

void World::ApplicationQuit() {
    // Disabled components of live objects are told too, unlike with a pause.
    for (Component* c : LiveComponents()) c->OnApplicationQuit();
}

}  // namespace kv
