// Scene loads and the platform's Scene:: and SceneManager:: functions.
#include <set>

#include "engine/scene/data_error.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv {

namespace {
// Every object of the hierarchies under `roots`, parents first.
void CollectSubtrees(const std::vector<GameObject*>& roots, std::vector<GameObject*>& out) {
    for (GameObject* r : roots) {
        // The output list doubles as the queue: the scan starts at this root's slot and runs on
        // over the children it appends. A root A with children B and C, where B has a child D,
        // comes out as A, B, C, D. Indexing is needed because push_back may reallocate the list.
        const size_t first = out.size();
        out.push_back(r);
        for (size_t i = first; i < out.size(); ++i) {
            Transform& t = out[i]->transform();
            for (int c = 0; c < t.childCount(); ++c) out.push_back(t.GetChild(c)->gameObject());
        }
    }
}
}  // namespace

// Transactional: the new scene is built completely (objects, components,
// references, system settings) before anything of the current one goes. A
// load that fails on its data leaves the current scene playing as it was.
void World::LoadSceneNow(const std::string& name) {
    if (!catalog_) throw DataError("no scene catalog: cannot load '" + name + "'");
    nlohmann::json desc = catalog_->LoadScene(name);
    const std::string file = desc.value("__file", name);

    // A misspelt key fails here, before any state has changed. The set is the fixed keys plus the
    // settings key of each registered system, so a new system's block is accepted without an edit
    // here.
    std::set<std::string> allowed = {"scene", "objects", "templates", "__file"};
    for (auto& s : systems_)
        if (!s->settingsKey().empty()) allowed.insert(s->settingsKey());
    for (auto& [key, v] : desc.items())
        if (!allowed.count(key)) throw DataError(file + ": unknown top-level key '" + key + "'");
    if (desc.contains("objects") && !desc["objects"].is_array())
        throw DataError(file + ": 'objects' must be a list");

    // While the new scene is built, name and tag lookups (its references)
    // must not see the scene it replaces: those objects read as destroyed.
    std::vector<GameObject*> retiring, hidden;
    std::vector<HandleId> retiringAll;
    for (GameObject* root : Roots())
        if (!root->persistent_) retiring.push_back(root);
    {
        std::vector<GameObject*> all;
        CollectSubtrees(retiring, all);
        for (GameObject* o : all) {
            // Handles are kept because the sweep after the unload must recognise objects that are
            // already gone. The hidden list holds only objects whose flag was flipped here, so
            // unhide does not revive one that was already marked destroyed.
            retiringAll.push_back(o->handle_);
            if (!o->destroyed_) {
                o->destroyed_ = true;
                hidden.push_back(o);
            }
        }
    }
    auto unhide = [&] {
        for (GameObject* o : hidden) o->destroyed_ = false;
    };

    const std::string previousName = sceneName_;
    // A copy for rollback: the catch block feeds it back through applyBlocks.
    const nlohmann::json previousBlocks = sceneBlocks_;
    nlohmann::json blocks = nlohmann::json::object();
    blocks["templates"] = desc.value("templates", nlohmann::json::object());
    blocks["__file"] = file;
    for (auto& s : systems_)
        if (!s->settingsKey().empty() && desc.contains(s->settingsKey()))
            blocks[s->settingsKey()] = desc[s->settingsKey()];
    auto applyBlocks = [this](const nlohmann::json& b) {
        catalog_->SetSceneTemplates(b.value("templates", nlohmann::json::object()),
                                    b.value("__file", std::string()));
        for (auto& s : systems_)
            if (!s->settingsKey().empty())
                s->OnSceneSettings(b.contains(s->settingsKey()) ? b[s->settingsKey()]
                                                                : nlohmann::json());
    };

    SceneBuilder builder(*this, file);
    std::vector<GameObject*> roots;
    try {
        // The name, inline templates and system settings go in before the first Build, so template
        // lookups during the build see the new scene's set.
        sceneName_ = name;
        applyBlocks(blocks);
        if (desc.contains("objects"))
            for (auto& o : desc["objects"])
                roots.push_back(builder.Build(o, nullptr, nullptr, ObjectLabel(o)));
        // Resolved only after the last root is built, so an object may refer to one that comes
        // later in the file.
        builder.ResolveReferences();
    } catch (const std::exception&) {
        // Nothing built was ever live, so no callback runs for it.
        for (auto it = builder.built().rbegin(); it != builder.built().rend(); ++it)
            if (handles::Resolve((*it)->handle_) == *it && !(*it)->transform_.parent_)
                DeleteObjectNow(*it);
        unhide();
        sceneName_ = previousName;
        // Restoring can throw as well. Catching that here keeps the original error as the one the
        // caller receives from the rethrow below.
        try {
            applyBlocks(previousBlocks);
        } catch (const std::exception& e) {
            LogError(std::string("restoring the settings of ") + previousName + ": " + e.what());
        }
        throw;
    }
    // The build has succeeded. The old objects must read as live again before their teardown
    // callbacks run.
    unhide();
    sceneBlocks_ = std::move(blocks);

    // The new objects stay out of sight while the old scene's OnDisable and
    // OnDestroy run, then wake.
    std::vector<bool> activeFlags;
    // Flags are saved by position, matching the roots list. A root described as inactive stores
    // false, gets false back later, and so stays inactive.
    for (GameObject* r : roots) {
        activeFlags.push_back(r->activeSelf_);
        r->activeSelf_ = false;
    }
    for (auto& s : systems_) s->OnSceneUnloading();
    for (GameObject* old : retiring)
        if (handles::Resolve(old->handle_) == old) DeleteObjectNow(old);
    // The unload can move an object out of a retiring hierarchy (the ninja
    // leaves the platform follower when the ground under it goes): it goes
    // with its scene all the same.
    for (bool again = true; again;) {
        // Deleting one object may detach others, so passes repeat until one deletes nothing. An
        // object that was re-parented under a surviving one has a parent and is left alone.
        again = false;
        for (HandleId h : retiringAll)
            if (auto* o = static_cast<GameObject*>(handles::Resolve(h));
                o && !o->transform_.parent_ && !o->persistent_) {
                DeleteObjectNow(o);
                again = true;
            }
    }
    destroyQueue_.clear();
    // Entries whose object still exists, such as a persistent one, keep their pending delay.
    std::erase_if(delayedDestroys_, [](auto& d) { return handles::Resolve(d.first) == nullptr; });
    // Every flag is restored before the first Activate, so a component waking in the first root
    // can already find objects under later roots.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->activeSelf_ = activeFlags[i];
    for (GameObject* r : roots) Activate(*r);
    if (onSceneLoaded) onSceneLoaded(name);
}

namespace {
World& W() {
    // Requires a current World; the pointer is dereferenced directly.
    return *World::Current();
}
}  // namespace

namespace detail {
std::vector<Component*> AllLiveComponents() {
    return W().LiveComponents();
}
}  // namespace detail

GameObject* Scene::FindWithTag(std::string_view tag) {
    // A non-null list is the full answer, even if nothing in it is live and active. Only a null
    // result falls back to scanning all objects.
    if (const auto* tagged = W().Tagged(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyed() && o->activeInHierarchy()) return o;
        return nullptr;
    }
    for (auto& o : W().objects())
        if (o->CompareTag(tag) && !o->destroyed() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (const auto* tagged = W().Tagged(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyed() && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    for (auto& o : W().objects())
        if (o->CompareTag(tag) && !o->destroyed() && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view name) {
    // Exact name match over the whole world, not just roots; the first live, active object wins
    // when names repeat.
    for (auto& o : W().objects())
        if (o->name() == name && !o->destroyed() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) {
    for (auto& o : W().objects())
        if (o->name() == name && !o->destroyed()) return o.get();
    return nullptr;
}

Component* Scene::FindComponentByName(std::string_view className) {
    for (Component* c : W().LiveComponents())
        if (c->classInfo().name == className) return c;
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() {
    return W().Roots();
}

GameObject* Scene::CreateObject(std::string name) {
    GameObject* o = W().CreateObject(std::move(name));
    // The object is activated before the caller receives it.
    W().Activate(*o);
    return o;
}

GameObject* Scene::Instantiate(const TemplateRef& t, Vec3 position, Vec3 euler) {
    if (!t.valid()) {
        LogError("Instantiate: empty template reference");
        return nullptr;
    }
    try {
        // Place before waking so Awake sees the final position.
        World& w = W();
        GameObject* o = InstantiateTemplate(w, t.name, nullptr);
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        // Only DataError becomes a log line and a null result; other exceptions pass through to
        // the caller.
        return o;
    } catch (const DataError& e) {
        LogError(e.what());
        return nullptr;
    }
}

GameObject* Scene::Instantiate(const TemplateRef& t, Transform* parent) {
    // Unlike the overload taking a position, an empty reference returns null without a log line.
    if (!t.valid()) return nullptr;
    try {
        return InstantiateTemplate(W(), t.name, parent);
    } catch (const DataError& e) {
        LogError(e.what());
        return nullptr;
    }
}

GameObject* Scene::Instantiate(GameObject* original, Vec3 position, Vec3 euler) {
    if (!original) return nullptr;
    GameObject* o = CloneObject(W(), *original, nullptr);
    // Replaces the position and rotation copied from the original.
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o;
}

void Scene::Destroy(GameObject* obj, float delay) {
    W().Destroy(obj, delay);
}
void Scene::Destroy(Component* c) {
    W().Destroy(c);
}
void Scene::DontDestroyOnLoad(GameObject* obj) {
    W().MarkPersistent(obj);
}

void SceneManager::LoadScene(std::string_view name) {
    W().RequestLoad(std::string(name));
}

void SceneManager::LoadScene(int buildIndex) {
    SceneCatalog* c = W().catalog();
    // With three listed scenes, 0 to 2 are accepted; 3 or -1 logs an error and requests nothing.
    if (!c || buildIndex < 0 || buildIndex >= static_cast<int>(c->sceneList().size())) {
        LogError("LoadScene: no scene at index " + std::to_string(buildIndex));
        return;
    }
    W().RequestLoad(c->sceneList()[static_cast<size_t>(buildIndex)]);
}

std::string SceneManager::ActiveSceneName() {
    return W().sceneName();
}

int SceneManager::ActiveSceneIndex() {
    SceneCatalog* c = W().catalog();
    // Also -1 for a running scene that was loaded by name but is not in the list.
    return c ? c->IndexOf(W().sceneName()) : -1;
}

int SceneManager::SceneCount() {
    SceneCatalog* c = W().catalog();
    return c ? static_cast<int>(c->sceneList().size()) : 0;
}

std::string SceneManager::SceneNameAt(int index) {
    SceneCatalog* c = W().catalog();
    if (!c || index < 0 || index >= static_cast<int>(c->sceneList().size())) return {};
    return c->sceneList()[static_cast<size_t>(index)];
}

bool SceneManager::SceneExists(std::string_view name) {
    SceneCatalog* c = W().catalog();
    // Looks for a file, not a list entry, so an unlisted scene can exist.
    return c && c->Exists(std::string(name));
}

}  // namespace kv
