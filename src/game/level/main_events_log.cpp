// The hub's field table, lifecycle and the helpers its other files share.
#include "game/level/main_events_log.h"

#include <algorithm>

#include "game/level/hud_text.h"
#include "game/level/ui_game_play.h"
#include "game/player/camera_follow_target.h"
#include "game/player/ninja_movement_script.h"
#include "game/state/game_param.h"
#include "game/state/saved_keys.h"
#include "platform/animation.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"

namespace kv {

namespace {
// Stored upgrade level → skill values, indexed 0..7.
constexpr float kDashCoolDown[8] = {16, 15, 14, 13, 12, 11, 10, 9};
// Indexed by the stored FiLevel.
constexpr int kCrit[8] = {6, 9, 12, 16, 20, 25, 30, 35};
// Lives per HPLevel. Some steps add nothing: levels 1 and 2 both give 4.
constexpr int kLife[8] = {3, 4, 4, 5, 5, 6, 6, 7};
// Also indexed by HPLevel, so one upgrade drives both lives and this time.
constexpr float kTimeBV[8] = {8, 8, 10, 10, 12, 12, 15, 15};
constexpr float kTransCoolDown[8] = {12, 11, 11, 10, 10, 9, 9, 7};
constexpr float kTransTime[8] = {4, 4, 5, 5, 6, 6, 7, 7};

// Keeps a damaged or oversized stored level inside the eight-entry tables: -1 reads entry 0 and 9
// reads entry 7.
int TableIndex(int level) {
    return std::clamp(level, 0, 7);
}

// An existing value is left alone, and the store is saved only when the key had to be created.
void CreateIntIfAbsent(const char* key, int value) {
    if (!Prefs::HasKey(key)) {
        Prefs::SetInt(key, value);
        Prefs::Save();
    }
}
}  // namespace

// An unassigned reference is skipped, so a scene may leave out widgets it does not use.
void MainEventsLog::ShowObject(const ObjectRef& o, bool on) {
    if (o) o->SetActive(on);
}

// Switches the image's whole object, so its children go with it.
void MainEventsLog::ShowImage(const Ref<Image>& img, bool on) {
    if (img) img->gameObject()->SetActive(on);
}

// An empty list returns before the draw, because there would be no element to index. The chosen
// clip stays on the source afterwards.
void MainEventsLog::PlayRandom(const Ref<AudioSource>& s, const std::vector<std::string>& clips) {
    if (!s || clips.empty()) return;
    s->clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    s->Play();
}

void MainEventsLog::PlayClip(const Ref<AudioSource>& s, const std::string& clip) {
    if (!s || clip.empty()) return;
    s->clip = clip;
    s->Play();
}

// Pure lookup that reads no stored state. Levels 2, 3, 4, 5 give dash cooldown 14, crit 16, life
// 5, timeBV 12, trans cooldown 9 and trans time 6.
UpgradeEffects UpgradeEffectsFor(int dashLevel, int fiLevel, int hpLevel, int transLevel) {
    UpgradeEffects e;
    e.dashCoolDown = kDashCoolDown[TableIndex(dashLevel)];
    e.crit = kCrit[TableIndex(fiLevel)];
    e.life = kLife[TableIndex(hpLevel)];
    e.timeBV = kTimeBV[TableIndex(hpLevel)];
    e.transCoolDown = kTransCoolDown[TableIndex(transLevel)];
    e.transTime = kTransTime[TableIndex(transLevel)];
    return e;
}

// Null when no object carries the tag or the tagged object has no hub component, so callers must
// test the result.
MainEventsLog* MainEventsLog::Find() {
    GameObject* o = Scene::FindWithTag(kTag);
    return o ? o->GetComponent<MainEventsLog>() : nullptr;
}

void MainEventsLog::Awake() {
    // The exit gate unlocks the level after this scene, whoever loaded it.
    GameParam::FollowScene(SceneManager::ActiveSceneName());
    // DashLevel stands in for all four keys: when it is absent, the other three are reset to 0 as
    // well. A new upgrade key added to this block would not be created for players who already
    // have DashLevel.
    if (!Prefs::HasKey(keys::DashLevel)) {
        Prefs::SetInt(keys::DashLevel, 0);
        Prefs::SetInt(keys::FiLevel, 0);
        Prefs::SetInt(keys::HPLevel, 0);
        Prefs::SetInt(keys::TransLevel, 0);
        Prefs::Save();
    }
    const int dashLevel = Prefs::GetInt(keys::DashLevel);
    const UpgradeEffects e =
        UpgradeEffectsFor(dashLevel, Prefs::GetInt(keys::FiLevel), Prefs::GetInt(keys::HPLevel),
                          Prefs::GetInt(keys::TransLevel));
    dashCoolDown = e.dashCoolDown;
    crit = e.crit;
    Life = e.life;
    timeBV = e.timeBV;
    transCoolDown = e.transCoolDown;
    transTime = e.transTime;
    // Tests the stored level itself, not the clamped index, so exactly 7 is needed.
    if (auto* ninja = NinjaMovScript.get()) ninja->MaxSkillDash = dashLevel == 7;
    // Must come after the table value is assigned, or the upgrade would replace the fixed 3 lives.
    // timeBV keeps its upgraded value on such levels.
    if (lvBoss) Life = 3;
}

// The copy has to happen before Start, which fills in and hides these widgets.
void MainEventsLog::OnEnable() {
    if (checkGetValueUIGamePlay) CopyWidgetsFromUIGamePlay();
}

// Overwrites the hub's own references, including with null where the UI object has none. A widget
// added to both classes must be added here too, or the hub keeps whatever its scene data gave it.
void MainEventsLog::CopyWidgetsFromUIGamePlay() {
    UIGamePlay* ui = uiGamePlay.get();
    if (!ui) return;
    PlayCanvas = ui->PlayCanvas;
    PlaySkillsCanvas = ui->PlaySkillsCanvas;
    PauseCanvas = ui->PauseCanvas;
    SettingCanvas = ui->SettingCanvas;
    HoiSinhCanvas = ui->HoiSinhCanvas;
    NoMoneyCanvas = ui->NoMoneyCanvas;
    NoVideosCanvas = ui->NoVideosCanvas;
    GameOverCamvas = ui->GameOverCamvas;
    FinishCavas = ui->FinishCavas;
    BlackScene = ui->BlackScene;
    LoadingPanel = ui->LoadingPanel;
    checkButton = ui->checkButton;
    mangchet = ui->mangchet;
    AudioSlider = ui->AudioSlider;
    MusicText = ui->MusicText;
    Trans2CoolDown = ui->Trans2CoolDown;
    DashCoolDown = ui->DashCoolDown;
    FiCoolDown = ui->FiCoolDown;
    TransCoolDown = ui->TransCoolDown;
    CheckCoolDown = ui->CheckCoolDown;
    fiGSlide1 = ui->fiGSlide1;
    fiGSlide2 = ui->fiGSlide2;
    fiGSlideBorder = ui->fiGSlideBorder;
    Life_bar = ui->Life_bar;
    CoinText = ui->CoinText;
    DMText = ui->DMText;
    ScrollText = ui->ScrollText;
}

// Brings the hub to its opening state from the stored values. The order matters: each key is
// created before it is read, and the balances are loaded before their texts are written.
void MainEventsLog::Start() {
    // 1. Bars idle, sound state fresh, the fade's controller known.
    isDashFill = isFiFill = isTransFill = isTrans2Fill = false;
    // Scene data cannot name an image's type (the key "type" names the
    // component), so the bars are made filled images here.
    for (auto* img : {&DashCoolDown, &FiCoolDown, &TransCoolDown, &Trans2CoolDown, &CheckCoolDown,
                      &fiGSlide1, &fiGSlide2})
        if (*img) (*img)->type = ImageType::Filled;
    InitSoundState();
    // Called for its side effect: it caches the animator, and the result is not needed here.
    BlackAnimator();

    // 2. The best scroll count of this level.
    scrollKey = currentLevel + keys::ScrollSuffix;
    // The key is built from currentLevel, so each level name has its own count. Renaming a level
    // would start its count again at 0.
    CreateIntIfAbsent(scrollKey.c_str(), 0);
    oldScroll = Prefs::GetInt(scrollKey);
    newScroll = 0;

    // 3. Balances and the death count.
    CreateIntIfAbsent(keys::Coin, 0);
    CreateIntIfAbsent(keys::DM, 0);
    CreateIntIfAbsent(keys::Chet, 0);
    coin = Prefs::GetInt(keys::Coin);
    dM = Prefs::GetInt(keys::DM);
    chet = Prefs::GetInt(keys::Chet);

    // 4. Texts.
    if (CoinText) CoinText->text = std::to_string(coin);
    if (DMText) DMText->text = std::to_string(dM);
    if (ScrollText) ScrollText->text = "x 0";
    ShowLife();

    // 5. Boards start hidden.
    for (auto* o : {&PauseCanvas, &SettingCanvas, &NoMoneyCanvas, &NoVideosCanvas, &HoiSinhCanvas,
                    &GameOverCamvas, &FinishCavas})
        ShowObject(*o, false);
    // This bar is hidden apart from the boards because it is an Image, not an object reference.
    ShowImage(Trans2CoolDown, false);

    // 6. Volume.
    if (!Prefs::HasKey(keys::AudioValue)) {
        Prefs::SetFloat(keys::AudioValue, 1.0f);
        Prefs::Save();
    }
    Audio::SetMasterVolume(Prefs::GetFloat(keys::AudioValue, 1.0f));
    // Set without notification, so that showing the stored volume does not run the slider's change
    // handler.
    if (AudioSlider) AudioSlider->SetValueWithoutNotify(Audio::masterVolume());

    // 7-8. Theme music and the music switch.
    StartThemeMusic();

    // 9. The check button and its cover; the charge bar hidden.
    ShowObject(checkButton, canCheck);
    CheckEnough();
    // The border and both slides are hidden together, as they form one bar.
    for (auto* img : {&fiGSlideBorder, &fiGSlide1, &fiGSlide2}) ShowImage(*img, false);

    // 10. The engine keeps no unreferenced assets to release between scenes.

    // 11. The level the finish unlocks and the next-level button loads.
    nextLevel = GameParam::GetNameNextLevel();
}

// Picks this level's theme and stores the index for the next start, so the themes rotate through 0
// to 3. A stored 2 plays theme 2 and stores 3; a stored 3 plays theme 3 and stores 0; a stored 7
// is treated as 0 and stores 1.
void MainEventsLog::StartThemeMusic() {
    int t = Prefs::GetInt(keys::Theme);
    if (t > 3 || t < 0) t = 0;
    themeIndex = t;
    // A list shorter than four themes is a scene fault; keep the source's
    // own clip rather than read past the list.
    if (AudioSource_themeMusic && t < static_cast<int>(themeMusicClip.size()))
        AudioSource_themeMusic->clip = themeMusicClip[t];
    // The rotation advances even when the music is off or the list is too short, because it does
    // not depend on playback.
    Prefs::SetInt(keys::Theme, t + 1 >= 4 ? 0 : t + 1);
    Prefs::Save();

    // Music defaults to on. Afterwards only a stored 1 counts as on, and any other value reads as
    // off.
    CreateIntIfAbsent(keys::MusicOn, 1);
    musicOn = Prefs::GetInt(keys::MusicOn) == 1;
    if (MusicText) MusicText->text = musicOn ? "On" : "Off";
    // The clip is assigned above before Play, so the source starts with the chosen theme.
    if (AudioSource_themeMusic) {
        if (musicOn)
            AudioSource_themeMusic->Play();
        else
            AudioSource_themeMusic->Stop();
    }
}

// Has to be called again after Life changes, as the text does not follow the field by itself.
void MainEventsLog::ShowLife() {
    if (Life_bar) Life_bar->text = "x  " + std::to_string(Life);
}

void MainEventsLog::Update() {
    RunBars();
}

// Finds the animator on first use and keeps it. Returns null while BlackScene is unset or has no
// animator, and then looks again on the next call.
Animator* MainEventsLog::BlackAnimator() {
    if (!BlackSceneAnim && BlackScene) BlackSceneAnim = BlackScene->GetComponent<Animator>();
    return BlackSceneAnim.get();
}

// Gives a bare point the form of an object, for calls such as HUDText::ShowCoinHudOut that take a
// GameObject. One anchor is shared by all calls, so a pointer kept from an earlier call moves with
// the next one; read its position at once.
GameObject* MainEventsLog::AnchorAt(Vec3 p) {
    if (!hudAnchor) {
        GameObject* a = Scene::CreateObject("HudAnchor");
        // As a child of the hub, the anchor belongs to the hub's hierarchy instead of lying loose
        // in the scene.
        a->transform().SetParent(&transform());
        hudAnchor = a;
    }
    hudAnchor->transform().SetPosition(p);
    return hudAnchor.get();
}

// Registers level settings and script links first, then the widgets, and leaves sound, state and
// handlers to three helpers. The strings are the names scene data uses, so renaming one breaks the
// scenes that set it.
void MainEventsLog::Reflect(ClassBuilder& b) {
    b.field("currentLevel", &MainEventsLog::currentLevel)
        .field("lvBoss", &MainEventsLog::lvBoss)
        .field("minCoinTo", &MainEventsLog::minCoinTo)
        .field("maxCoinTo", &MainEventsLog::maxCoinTo)
        .field("minCoinNho", &MainEventsLog::minCoinNho)
        .field("maxCoinNho", &MainEventsLog::maxCoinNho)
        .field("minDM", &MainEventsLog::minDM)
        .field("maxDM", &MainEventsLog::maxDM)
        .field("checkCoin", &MainEventsLog::checkCoin)
        .field("checkDm", &MainEventsLog::checkDm)
        .field("canCheck", &MainEventsLog::canCheck)
        .field("checkGetValueUIGamePlay", &MainEventsLog::checkGetValueUIGamePlay)
        .field("uiGamePlay", &MainEventsLog::uiGamePlay)
        .field("NinjaMovScript", &MainEventsLog::NinjaMovScript)
        .field("cameraScript", &MainEventsLog::cameraScript)
        .field("HUDOut", &MainEventsLog::HUDOut)
        .field("HUDCrit", &MainEventsLog::HUDCrit)
        .field("hudAnchor", &MainEventsLog::hudAnchor);
    b.field("PlayCanvas", &MainEventsLog::PlayCanvas)
        .field("PlaySkillsCanvas", &MainEventsLog::PlaySkillsCanvas)
        .field("PauseCanvas", &MainEventsLog::PauseCanvas)
        .field("SettingCanvas", &MainEventsLog::SettingCanvas)
        .field("HoiSinhCanvas", &MainEventsLog::HoiSinhCanvas)
        .field("NoMoneyCanvas", &MainEventsLog::NoMoneyCanvas)
        .field("NoVideosCanvas", &MainEventsLog::NoVideosCanvas)
        .field("GameOverCamvas", &MainEventsLog::GameOverCamvas)
        .field("FinishCavas", &MainEventsLog::FinishCavas)
        .field("BlackScene", &MainEventsLog::BlackScene)
        .field("LoadingPanel", &MainEventsLog::LoadingPanel)
        .field("checkButton", &MainEventsLog::checkButton)
        .field("mangchet", &MainEventsLog::mangchet)
        .field("MusicText", &MainEventsLog::MusicText)
        .field("Life_bar", &MainEventsLog::Life_bar)
        .field("CoinText", &MainEventsLog::CoinText)
        .field("DMText", &MainEventsLog::DMText)
        .field("ScrollText", &MainEventsLog::ScrollText)
        .field("AudioSlider", &MainEventsLog::AudioSlider)
        .field("DashCoolDown", &MainEventsLog::DashCoolDown)
        .field("FiCoolDown", &MainEventsLog::FiCoolDown)
        .field("TransCoolDown", &MainEventsLog::TransCoolDown)
        .field("Trans2CoolDown", &MainEventsLog::Trans2CoolDown)
        .field("CheckCoolDown", &MainEventsLog::CheckCoolDown)
        .field("fiGSlide1", &MainEventsLog::fiGSlide1)
        .field("fiGSlide2", &MainEventsLog::fiGSlide2)
        .field("fiGSlideBorder", &MainEventsLog::fiGSlideBorder);
    ReflectAudio(b);
    ReflectState(b);
    ReflectHandlers(b);
}

KV_COMPONENT(MainEventsLog);

}  // namespace kv
