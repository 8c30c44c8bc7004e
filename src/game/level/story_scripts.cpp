/*
 * Runs the opening story up to the first level and the closing story back to the menu. Both ways
 * out of the opening, the story's end and the skip button, meet in StartFirstLevel, which records
 * the level, shows the loading panel and loads the scene. The closing story swaps the music, then
 * returns to the menu, either directly or after ResetAllLevels has rewritten the stored progress.
 */
#include "game/level/story_scripts.h"

#include "game/level/trigger_util.h"
#include "game/state/game_param.h"
#include "game/state/saved_keys.h"
#include "platform/audio.h"
#include "platform/prefs.h"

namespace kv {

namespace {
constexpr const char* kFirstLevel = "truc1";
constexpr const char* kMenu = "Select";

// A cue with no source assigned is passed over in silence.
void PlayOn(const Ref<AudioSource>& s) {
    if (s) s->Play();
}
}  // namespace

// The mode and level are written out here rather than parsed from the scene name, so they must
// agree with kFirstLevel: "truc1" is mode truc, level 1. They are set before the load is
// requested.
void StartFirstLevel(const ObjectRef& loadingPanel) {
    GameParam::SetCurentMode(NameMode::truc);
    GameParam::SetCurentLevel(1);
    trigger::Show(loadingPanel, true);
    SceneManager::LoadScene(kFirstLevel);
}

void CotTruyen::Start() {
    // Only a missing key gets the default, so a disguise chosen earlier is kept. The default is
    // stored as the one in use and also given the value 1 under its own name.
    if (!Prefs::HasKey(keys::TransInUse)) {
        Prefs::SetString(keys::TransInUse, keys::DefaultDisguise);
        Prefs::SetInt(keys::DefaultDisguise, 1);
        Prefs::Save();
    }
}

void CotTruyen::PlayS(int i) {
    // Cues count from 1 and the array from 0: cue 3 plays cues[2], which is sound3. The range test
    // comes before the lookup, so 0 or 9 plays sound6 and never reads outside the array.
    const Ref<AudioSource>* cues[] = {&sound1, &sound2, &sound3, &sound4, &sound5};
    PlayOn(i >= 1 && i <= 5 ? *cues[i - 1] : sound6);
}

void CotTruyen::FinishStoryAnimation() {
    StartFirstLevel(loadingPanel);
}

void CotTruyen::Reflect(ClassBuilder& b) {
    b.field("loadingPanel", &CotTruyen::loadingPanel)
        .field("sound1", &CotTruyen::sound1)
        .field("sound2", &CotTruyen::sound2)
        .field("sound3", &CotTruyen::sound3)
        .field("sound4", &CotTruyen::sound4)
        .field("sound5", &CotTruyen::sound5)
        .field("sound6", &CotTruyen::sound6)
        .handler("PlayS", &CotTruyen::PlayS)
        .handler("FinishStoryAnimation", &CotTruyen::FinishStoryAnimation);
}

void ScriptSkipAnim::Start() {
    trigger::Show(SkipBtn, false);
    // The call is made by name, so this string and the handler in Reflect must change together
    // with the method.
    Invoke("ShowSkip", kSkipDelay);
}

void ScriptSkipAnim::ShowSkip() {
    trigger::Show(SkipBtn, true);
}

void ScriptSkipAnim::FinishStoryAnimation() {
    trigger::Show(SkipBtn, false);
    StartFirstLevel(loadingPanel);
}

void ScriptSkipAnim::Reflect(ClassBuilder& b) {
    b.field("SkipBtn", &ScriptSkipAnim::SkipBtn)
        .field("loadingPanel", &ScriptSkipAnim::loadingPanel)
        .handler("ShowSkip", &ScriptSkipAnim::ShowSkip)
        .handler("FinishStoryAnimation", &ScriptSkipAnim::FinishStoryAnimation);
}

// The new clip is set before Play, so that playback starts on it.
void CotTruyenEnd::ChangeTheme() {
    if (!themeAudioSource) return;
    themeAudioSource->clip = theme2;
    themeAudioSource->Play();
}

void CotTruyenEnd::ChangeTheme2() {
    if (!themeAudioSource) return;
    themeAudioSource->clip = theme3;
    themeAudioSource->Play();
}

void CotTruyenEnd::BackToMain() {
    trigger::Show(loadingPanel, true);
    SceneManager::LoadScene(kMenu);
}

void CotTruyenEnd::ResetAllLevels() {
    for (int n = 1; n <= kLevelsPerWorld; ++n) {
        // For n = 1 this covers truc1, rung1 and nui1. The first level keeps its own value, so it
        // stays playable, but its scroll entry is cleared like the others.
        for (const char* world : {"truc", "rung", "nui"}) {
            const std::string level = world + std::to_string(n);
            if (level != kFirstLevel) Prefs::SetInt(level, 0);
            Prefs::SetInt(level + keys::ScrollSuffix, 0);
        }
    }
    // This key does not follow the world and number pattern, so the loop misses it. One save after
    // all the writes stores the whole reset before the scene changes.
    Prefs::SetInt("Boss1", 0);
    Prefs::Save();
    BackToMain();
}

void CotTruyenEnd::Reflect(ClassBuilder& b) {
    b.field("themeAudioSource", &CotTruyenEnd::themeAudioSource)
        .field("theme2", &CotTruyenEnd::theme2)
        .field("theme3", &CotTruyenEnd::theme3)
        .field("loadingPanel", &CotTruyenEnd::loadingPanel)
        .handler("ChangeTheme", &CotTruyenEnd::ChangeTheme)
        .handler("ChangeTheme2", &CotTruyenEnd::ChangeTheme2)
        .handler("BackToMain", &CotTruyenEnd::BackToMain)
        .handler("ResetAllLevels", &CotTruyenEnd::ResetAllLevels);
}

KV_COMPONENT(CotTruyen);
KV_COMPONENT(ScriptSkipAnim);
KV_COMPONENT(CotTruyenEnd);

}  // namespace kv
