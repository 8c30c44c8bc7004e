#pragma once
// The runtime's scene graph: owns every object, runs the component
// lifecycle, delayed calls and routines, and applies destruction and scene
// loads at the end of the frame. One World is current at a time; the
// platform's free functions (Scene::, Time::, ...) act on it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class SceneCatalog;

/// Clock of the world, in whole microseconds so repeated steps never drift.
struct WorldClock {
    int64_t scaledUs = 0;
    int64_t unscaledUs = 0;
    int64_t fixedUs = 0;
    int64_t deltaUs = 0;
    int64_t unscaledDeltaUs = 0;
    int64_t fixedAccumulatorUs = 0;
    int64_t fixedStepUs = 20000;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    void MakeCurrent();

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    Component* AddComponent(GameObject& obj, const ClassInfo& info);
    /// Runs Awake/OnEnable for a freshly built hierarchy.
    void Activate(GameObject& root);
    void SetActive(GameObject& obj, bool active);
    /// Sets only the flag, without callbacks (while building hierarchies).
    static void SetActiveFlag(GameObject& obj, bool active) { obj.activeSelf_ = active; }
    void SetComponentEnabled(Component& c, bool enabled);
    void Destroy(GameObject* obj, float delay);
    void Destroy(Component* c);
    void MarkPersistent(GameObject* obj);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }

    // Messages and delayed calls.
    bool Send(GameObject& obj, std::string_view method, const MessageArg& arg, SendOptions opt);
    /// Runs one handler of one component; false when it has none by that name.
    bool CallHandler(Component& c, std::string_view method, const MessageArg& arg);
    void Invoke(Component& c, std::string_view method, float delay, float rate, bool repeat);
    void CancelInvoke(Component& c, std::string_view method, bool all);
    bool IsInvoking(const Component& c, std::string_view method) const;
    void StartRoutine(Component& c, std::string_view name, Routine r);
    void StopRoutine(Component& c, std::string_view name, bool all);

    // Frame.
    /// Advances one frame of `realDt` seconds: fixed steps, Update, delayed
    /// calls, routines, systems, LateUpdate, then the end-of-frame work.
    void Tick(double realDt);
    WorldClock& clock() { return clock_; }
    const WorldClock& clock() const { return clock_; }

    // Systems (physics, animation, tweens, ...).
    void AddSystem(std::unique_ptr<EngineSystem> s);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    // Scenes.
    void SetCatalog(SceneCatalog* catalog) { catalog_ = catalog; }
    SceneCatalog* catalog() const { return catalog_; }
    void RequestLoad(std::string name) { pendingLoad_ = std::move(name); }
    /// Builds the named scene, then unloads the current one (keeping
    /// persistent objects). Throws DataError (or another std::exception) on
    /// bad data, leaving the current scene as it was.
    void LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    /// Called after every scene load (the runner traces it).
    std::function<void(const std::string&)> onSceneLoaded;
    /// Called when a load requested during play fails (scene, error text);
    /// the error is logged and the current scene plays on.
    std::function<void(const std::string&, const std::string&)> onSceneLoadFailed;

    // Application.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    bool quitRequested = false;

    std::vector<Component*> LiveComponents() const;
    /// Objects carrying a tag other than "Untagged", in creation order.
    const std::vector<GameObject*>* Tagged(std::string_view tag) const;
    /// Keeps the tag index in step (GameObject::SetTag calls it).
    void Retagged(GameObject& obj, const std::string& oldTag);

    // Drawing between fixed steps.
    /// Counts fixed steps; a transform moved in the last one remembers it.
    uint64_t stepSerial() const { return stepSerial_; }
    /// How far the clock is past the last fixed step, in steps (0..1).
    float interpolationAlpha() const;
    /// A transform's local position is about to change.
    void NoteMove(Transform& t) {
        if (clock_.inFixedStep) {
            if (t.stepMark_ == stepSerial_) return;
            t.stepMark_ = stepSerial_;
            t.stepStart_ = t.localPosition_;
            t.interpolate_ = true;
        } else {
            t.interpolate_ = false;  // moved by frame code: drawn where it is
        }
    }

    // Watched transforms (Transform::AddWatch).
    void NoteWatchedChange(Transform& t) { watchedChanges_.push_back(&t); }
    /// Hands every system the watched transforms, or ancestors of watched
    /// ones, that changed since the last flush, each once, in the order they
    /// first changed (EngineSystem::OnWatchedChanges).
    void FlushWatchedChanges();

private:
    struct Invocation {
        HandleId comp;
        std::string method;
        int64_t dueUs;
        int64_t rateUs;
        bool repeat;
    };
    struct RoutineEntry {
        HandleId comp;
        std::string name;
        Routine::Handle handle;
        int64_t dueUs = 0;  // for timed waits
        bool finished = false;
    };

    void RunPendingStarts();
    void RunList(std::vector<HandleId>& list, void (Component::*fn)());
    void ResumeRoutines(WaitState::Kind phase);
    void Resume(size_t index);
    void RunInvocations();
    void EndOfFrame();
    void DeleteObjectNow(GameObject* obj);
    void ApplyLive(GameObject& obj, bool parentLive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DropRoutinesOf(const Component& c);
    void Compact(std::vector<HandleId>& list);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<HandleId> updateList_, fixedList_, lateList_, pendingStart_;
    std::vector<Invocation> invocations_;
    std::vector<RoutineEntry> routines_;
    std::vector<std::pair<HandleId, int64_t>> delayedDestroys_;
    // Handles, not pointers: an entry may name something an earlier entry of
    // the same frame already deleted (a component or object destroyed twice,
    // a child destroyed with its parent).
    std::vector<HandleId> destroyQueue_;
    std::vector<HandleId> componentDestroyQueue_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    WorldClock clock_;
    SceneCatalog* catalog_ = nullptr;
    std::string pendingLoad_;
    std::string sceneName_;
    // The current scene's inline templates, file and system blocks, put
    // back when a load fails after applying the new ones.
    nlohmann::json sceneBlocks_ = nlohmann::json::object();
    bool inTick_ = false;
    uint64_t stepSerial_ = 1;
    uint64_t nextObjectSerial_ = 1;
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagIndex_;
    std::vector<Transform*> watchedChanges_;
    std::vector<Transform*> flushing_;  // scratch of FlushWatchedChanges
};

}  // namespace kv
