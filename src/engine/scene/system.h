#pragma once
// Engine systems run beside the components: physics steps the bodies,
// the animator advances clips, tweens move values. Each one registers a
// factory so every World gets one instance, created in priority order.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv {

class World;
class GameObject;
class Transform;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Key of this system's block in scene files ("physics"), or empty.
    virtual std::string settingsKey() const { return {}; }
    /// The scene's block under settingsKey() (null when the scene has none).
    /// Throw DataError for a bad block.
    virtual void OnSceneSettings(const nlohmann::json& /*settings*/) {}
    /// After FixedUpdate of every component, once per physics step.
    virtual void FixedStep(double /*dt*/) {}
    /// After Update, delayed calls and routines, before LateUpdate.
    virtual void FrameUpdate(double /*dt*/, double /*unscaledDt*/) {}
    /// After LateUpdate.
    virtual void LateFrame(double /*dt*/) {}
    /// Just before an object is deleted at the end of the frame.
    virtual void OnObjectDeleted(GameObject& /*obj*/) {}
    /// Before the objects of the current scene are unloaded.
    virtual void OnSceneUnloading() {}
    /// Watched transforms (Transform::AddWatch) that changed, or ancestors
    /// of watched ones; each system looks below them for what it watches.
    /// The pointers are good for this call only.
    virtual void OnWatchedChanges(const std::vector<Transform*>& /*changed*/) {}

    World* world = nullptr;
};

using SystemFactory = std::function<std::unique_ptr<EngineSystem>()>;
/// Lower priority runs first within each phase.
bool RegisterSystem(int priority, SystemFactory factory);
std::vector<std::pair<int, SystemFactory>> RegisteredSystems();

}  // namespace kv

#define KV_SYSTEM(T, PRIORITY)                                               \
    [[maybe_unused]] static const bool kv_system_##T = ::kv::RegisterSystem( \
        PRIORITY, [] { return std::unique_ptr<::kv::EngineSystem>(new T()); })
