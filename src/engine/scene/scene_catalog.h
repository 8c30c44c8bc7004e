#pragma once
// Where scenes and templates come from. The catalog knows the ordered scene
// list (data/scenes/index.json), finds a scene's file by name, and reads
// scene sources into one normalised JSON description that the builder turns
// into objects. A second source format (Tiled .tmj maps) is a SceneSource
// that produces the same description.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv {

/// Reads one file format into the normalised scene description:
/// {"scene": name, "objects": [...], "templates": {...}, "<system key>": {...}}.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// File extension this source reads (".json", ".tmj").
    virtual std::string extension() const = 0;
    /// Folder under the data directory that holds this source's files.
    virtual std::string folder() const { return "scenes"; }
    /// Throws DataError naming the file on bad input.
    virtual nlohmann::json Read(const std::filesystem::path& file) const = 0;
};

class SceneCatalog {
public:
    /// Reads data/scenes/index.json. Throws DataError when it is missing or bad.
    explicit SceneCatalog(std::filesystem::path dataDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// The ordered scene list; scene 0 is the start-up screen.
    const std::vector<std::string>& sceneList() const { return sceneList_; }
    int IndexOf(const std::string& name) const;
    bool Exists(const std::string& name) const;
    /// The normalised description of a scene. Throws DataError.
    nlohmann::json LoadScene(const std::string& name) const;
    /// A template by name: inline templates of the current scene first, then
    /// data/templates/<name>.json. Null when there is none.
    const nlohmann::json* FindTemplate(const std::string& name) const;
    /// Where a template came from, for error messages.
    std::string TemplateFile(const std::string& name) const;
    void SetSceneTemplates(const nlohmann::json& templates, const std::string& file);
    void AddSource(std::unique_ptr<SceneSource> source);

private:
    std::filesystem::path FindSceneFile(const std::string& name) const;
    std::filesystem::path dataDir_;
    std::vector<std::string> sceneList_;
    std::vector<std::unique_ptr<SceneSource>> sources_;
    std::map<std::string, nlohmann::json> sceneTemplates_;
    std::string sceneTemplateFile_;
    mutable std::map<std::string, nlohmann::json> fileTemplates_;
    mutable std::map<std::string, std::string> templateFiles_;
};

/// Reads a JSON file; throws DataError with the file and the parser's position.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

}  // namespace kv
