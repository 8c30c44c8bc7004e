/*
 * Builds a grid of buttons at start, one for each scene on offer, and loads the scene whose button
 * is pressed. Start takes the filtered names from Playable and passes each to AddButton with its
 * position in the list. Each button carries its scene name as the click argument and targets this
 * component's object, so the press comes back through the StartScene handler registered in
 * Reflect.
 */
#include "game/level/scene_list_menu.h"

#include <algorithm>
#include <cctype>

#include "game/state/game_param.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace kv {


std::vector<std::string> SceneListMenu::Playable() const {
    std::vector<std::string> out;
    // A name is dropped if it is skipped, already taken or unknown to the scene manager. So a
    // scene found in both lists gets one button, and skipScenes filters the extra scenes too.
    auto offer = [&](const std::string& n) {
        if (std::find(skipScenes.begin(), skipScenes.end(), n) != skipScenes.end()) return;
        if (std::find(out.begin(), out.end(), n) != out.end()) return;
        if (SceneManager::SceneExists(n)) out.push_back(n);
    };
    for (int i = 0; i < SceneManager::SceneCount(); ++i) offer(SceneManager::SceneNameAt(i));
    for (const auto& n : extraScenes) offer(n);
    return out;
}

void SceneListMenu::Start() {
    const auto scenes = Playable();
    for (size_t i = 0; i < scenes.size(); ++i) AddButton(scenes[i], static_cast<int>(i));
}

void SceneListMenu::AddButton(const std::string& scene, int index) {
    GameObject* parent = list ? list.get() : gameObject();
    GameObject* b = Scene::CreateObject("Scene_" + scene);
    b->transform().SetParent(&parent->transform(), false);
    auto* rt = b->AddComponent<RectTransform>();
    // Rows from the top of the list, left to right.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = buttonSize;
    // At least one column, since zero would divide by zero below. With 6 columns and the default
    // sizes, index 7 falls in column 1 of row 1, at x 204 and y -74.
    const int cols = std::max(1, columns);
    b->transform().SetLocalPosition({(index % cols) * (buttonSize.x + spacing.x),
                                     -(index / cols) * (buttonSize.y + spacing.y), 0});
    auto* img = b->AddComponent<Image>();
    img->sprite = "button_wide";
    auto* button = b->AddComponent<Button>();
    button->onClick = {"StartScene"};
    button->onClickTargets = {ObjectRef(gameObject())};
    button->onClickArgs = {scene};

    GameObject* label = Scene::CreateObject("Label");
    label->transform().SetParent(&b->transform(), false);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    auto* text = label->AddComponent<Text>();
    text->text = scene;
    text->fontSize = 26;
    text->font = "display";
}

void SceneListMenu::StartScene(std::string name) {
    if (!SceneManager::SceneExists(name)) {
        LogWarning("SceneListMenu: no scene named '" + name + "'");
        return;
    }
    NameMode mode;
    int level = 0;
    // Only a name that parses as a level changes the current mode and level; any other scene loads
    // with both left as they were.
    if (ParseLevelName(name, mode, level)) {
        GameParam::SetCurentMode(mode);
        GameParam::SetCurentLevel(level);
    }
    SceneManager::LoadScene(name);
}

void SceneListMenu::Reflect(ClassBuilder& b) {
    b.field("list", &SceneListMenu::list)
        .field("extraScenes", &SceneListMenu::extraScenes)
        .field("skipScenes", &SceneListMenu::skipScenes)
        .field("columns", &SceneListMenu::columns)
        .field("buttonSize", &SceneListMenu::buttonSize)
        .field("spacing", &SceneListMenu::spacing)
        .handler("StartScene", &SceneListMenu::StartScene);
}

KV_COMPONENT(SceneListMenu);

}  // namespace kv
