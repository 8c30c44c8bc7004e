// World settings and layer filtering: data/physics/world.json and
// layers.json, overridden per scene by its "physics" block.
#include <cmath>
#include <filesystem>

#include "engine/physics/physics_system.h"
#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"

namespace kv::physics {
namespace {

// The check after the conversion catches numbers that are valid JSON but too large for a float,
// such as 1e39, which become infinite.
float ReadFloat(const nlohmann::json& v, const std::string& where) {
    if (!v.is_number()) throw DataError(where + ": expected a number");
    const float f = v.get<float>();
    if (!std::isfinite(f)) throw DataError(where + ": number out of range");
    return f;
}

// Writes only the keys that are present, so calls can be stacked: defaults, then project file,
// then scene. With null `layers`, "ignore" and "collide" are rejected as unknown keys. An error
// throws midway, and keys handled before it keep their new values.
void ReadSettings(const nlohmann::json& desc, const std::string& where, WorldSettings& s,
                  LayerTable* layers) {
    if (!desc.is_object()) throw DataError(where + ": expected an object");
    for (auto& [key, v] : desc.items()) {
        const std::string at = where + ": '" + key + "'";
        if (key == "gravity") {
            if (!v.is_array() || v.size() != 2) throw DataError(at + ": expected [x, y]");
            s.gravity = {ReadFloat(v[0], at), ReadFloat(v[1], at)};
        } else if (key == "velocityIterations" || key == "positionIterations") {
            // The integer test comes first, so 8.0 is refused even though its value is whole.
            if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > 100)
                throw DataError(at + ": expected a whole number 1..100");
            (key == "velocityIterations" ? s.velocityIterations : s.positionIterations) =
                v.get<int>();
        } else if (key == "queriesHitTriggers" || key == "queriesStartInColliders") {
            if (!v.is_boolean()) throw DataError(at + ": expected true or false");
            (key == "queriesHitTriggers" ? s.queriesHitTriggers : s.queriesStartInColliders) =
                v.get<bool>();
        } else if (layers && (key == "ignore" || key == "collide")) {
            // nlohmann::json iterates its keys in sorted order, so "collide" is applied before
            // "ignore" however the file orders them.
            layers->ApplyPairs(v, key == "collide", at);
        } else {
            throw DataError(where + ": unknown key '" + key + "'");
        }
    }
}

}  // namespace

// Resets to defaults first, which also removes the previous scene's overrides. Without a world or
// catalog those defaults stand.
void PhysicsSystem::LoadProjectFiles() {
    settings_ = WorldSettings{};
    layers_ = LayerTable{};
    if (!world || !world->catalog()) return;
    const std::filesystem::path dir = world->catalog()->dataDir() / "physics";
    // The project files do not change while the game runs: read them once per
    // data folder, not at every scene load.
    if (projectFiles_ && projectFiles_->dir == dir) {
        settings_ = projectFiles_->settings;
        layers_ = projectFiles_->layers;
        return;
    }
    // With an error code, a failed existence test counts as a missing file instead of throwing,
    // and the defaults stay.
    std::error_code ec;
    if (std::filesystem::exists(dir / "world.json", ec))
        ReadSettings(ReadJsonFile(dir / "world.json"), "physics/world.json", settings_, nullptr);
    if (std::filesystem::exists(dir / "layers.json", ec))
        layers_.Read(ReadJsonFile(dir / "layers.json"), "physics/layers.json");
    // Stored only after both files were read, so a file that throws is read again next time. The
    // copy is taken before scene overrides are applied, which keeps them out of later scenes.
    projectFiles_ = ProjectFiles{dir, settings_, layers_};
}

// The scene block must come after the project files, because it overwrites single values in them.
// Null settings leave the project values in force.
void PhysicsSystem::OnSceneSettings(const nlohmann::json& settings) {
    LoadProjectFiles();
    if (!settings.is_null())
        ReadSettings(settings,
                     (world ? world->sceneName() : std::string("scene")) + ".json: physics",
                     settings_, &layers_);
    world_->SetGravity({settings_.gravity.x, settings_.gravity.y});
    // Pairs ignored in the previous scene end here. Refiltering comes last, so that existing
    // contacts are judged by the new layers and the emptied pair set.
    ignoredPairs_.clear();
    RefilterAll();
}

void PhysicsSystem::OnSceneUnloading() {}

// A fixture without a collider record collides with nothing. The layer table decides first; an
// ignored pair can only take away a collision that the layers allow.
bool PhysicsSystem::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    auto* a = reinterpret_cast<ColliderRec*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<ColliderRec*>(fb->GetUserData().pointer);
    if (!a || !b) return false;
    if (!layers_.Collides(a->layer, b->layer)) return false;
    if (!ignoredPairs_.empty() &&
        ignoredPairs_.count({std::min(a->seq, b->seq), std::max(a->seq, b->seq)}))
        return false;
    return true;
}

// The ids are collider `seq` values, stored smaller first to match the lookup in ShouldCollide:
// (7, 3) and (3, 7) both become {3, 7}.
void PhysicsSystem::IgnorePair(uint64_t a, uint64_t b, bool ignore) {
    const std::pair<uint64_t, uint64_t> key{std::min(a, b), std::max(a, b)};
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
    // Box2D does not ask the filter again for contacts that already exist unless a fixture is
    // refiltered, so the change would otherwise miss colliders that are touching now.
    for (auto& c : colliders_)
        if (c->seq == a || c->seq == b)
            for (b2Fixture* f : c->fixtures) f->Refilter();
}

void PhysicsSystem::RefilterAll() {
    for (auto& c : colliders_)
        for (b2Fixture* f : c->fixtures) f->Refilter();
}

}  // namespace kv::physics
