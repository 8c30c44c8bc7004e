/*
 * Resolves scene and template names to files under the data directory and parses them into JSON.
 * The constructor registers the format readers and loads the ordered scene list; a lookup then
 * tries the readers in registration order, and loading passes the file found to the reader with
 * its extension. Templates come from the current scene's inline set, which SetSceneTemplates
 * replaces as a whole, or from files that are parsed on first use and then cached.
 */
#include "engine/scene/scene_catalog.h"

#include <fstream>
#include <sstream>

#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/tiled_scene_source.h"

namespace kv {
namespace {
class JsonSceneSource : public SceneSource {
public:
    std::string extension() const override { return ".json"; }
    nlohmann::json Read(const std::filesystem::path& file) const override {
        nlohmann::json j = ReadJsonFile(file);
        if (!j.is_object())
            throw DataError(file.string() + ": a scene file must hold a JSON object");
        return j;
    }
};
}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    // Binary mode passes the bytes on unchanged, so no newline translation can shift the positions
    // the parser reports.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseDataJson(ss.str(), file.string());
}

SceneCatalog::SceneCatalog(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    // Registration order is precedence: a name that has both a .json and a .tmj file resolves to
    // the .json one.
    sources_.push_back(std::make_unique<JsonSceneSource>());
    sources_.push_back(std::make_unique<TiledSceneSource>(*this));
    const auto indexFile = dataDir_ / "scenes" / "index.json";
    nlohmann::json index = ReadJsonFile(indexFile);
    if (!index.is_object() || !index.contains("scenes") || !index["scenes"].is_array())
        throw DataError(indexFile.string() + ": expected {\"scenes\": [names...]}");
    for (auto& s : index["scenes"]) {
        if (!s.is_string()) throw DataError(indexFile.string() + ": scene names must be strings");
        sceneList_.push_back(s.get<std::string>());
    }
}

void SceneCatalog::AddSource(std::unique_ptr<SceneSource> source) {
    sources_.push_back(std::move(source));
}

int SceneCatalog::IndexOf(const std::string& name) const {
    // A name listed twice gives its first position. -1 only means "not listed"; a file for that
    // scene may still exist.
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i] == name) return static_cast<int>(i);
    return -1;
}

std::filesystem::path SceneCatalog::FindSceneFile(const std::string& name) const {
    // Names are plain identifiers; refusing separators keeps a scene name
    // from reaching outside the scenes folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    for (auto& src : sources_) {
        auto p = dataDir_ / src->folder() / (name + src->extension());
        if (FileExists(p)) return p;
    }
    return {};
}

bool SceneCatalog::Exists(const std::string& name) const {
    return !FindSceneFile(name).empty();
}

nlohmann::json SceneCatalog::LoadScene(const std::string& name) const {
    if (std::string why; !NameFits(name, &why)) throw DataError("scene " + why);
    auto file = FindSceneFile(name);
    if (file.empty())
        throw DataError("scene '" + name + "' does not exist (no file in " +
                        (dataDir_ / "scenes").string() + " or " + (dataDir_ / "levels").string() +
                        ")");
    for (auto& src : sources_)
        if (file.extension() == src->extension()) {
            nlohmann::json j = src->Read(file);
            // World::LoadSceneNow takes this path for its error messages and accepts the key as a
            // known one.
            j["__file"] = file.string();
            return j;
        }
    throw DataError(file.string() + ": no reader for this file type");
}

void SceneCatalog::SetSceneTemplates(const nlohmann::json& templates, const std::string& file) {
    // Clearing comes first so the previous scene's inline templates go even when the new value is
    // not an object.
    sceneTemplates_.clear();
    sceneTemplateFile_ = file;
    if (templates.is_object())
        for (auto& [k, v] : templates.items()) sceneTemplates_[k] = v;
}

const nlohmann::json* SceneCatalog::FindTemplate(const std::string& name) const {
    // An inline template hides a file of the same name. A pointer into the inline map is good
    // until the next SetSceneTemplates; one into the file cache lasts as long as the catalog,
    // because map nodes do not move and a cached entry is not replaced.
    if (auto it = sceneTemplates_.find(name); it != sceneTemplates_.end()) return &it->second;
    if (auto it = fileTemplates_.find(name); it != fileTemplates_.end()) return &it->second;
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        return nullptr;
    auto file = dataDir_ / "templates" / (name + ".json");
    if (!NameFits(name, nullptr) || !FileExists(file)) return nullptr;
    nlohmann::json j = ReadJsonFile(file);
    if (!j.is_object()) throw DataError(file.string() + ": a template must be a JSON object");
    templateFiles_[name] = file.string();
    return &(fileTemplates_[name] = std::move(j));
}

std::string SceneCatalog::TemplateFile(const std::string& name) const {
    // Same precedence as FindTemplate; the final fallback covers a template that has not been
    // loaded.
    if (sceneTemplates_.count(name)) return sceneTemplateFile_;
    if (auto it = templateFiles_.find(name); it != templateFiles_.end()) return it->second;
    return "templates/" + name + ".json";
}

}  // namespace kv
