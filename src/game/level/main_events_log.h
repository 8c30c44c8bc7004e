#pragma once
// The level event hub: one per level scene, tagged "MainEventLog". It owns
// the per-level counters and their texts, the boards over the level, the
// pause state, the music and volume, the scene changes, the level-start fade,
// the skill bars and the voice lines and enemy/trap sounds. Players, enemies,
// traps, triggers and the gameplay buttons report to it.
//
// The implementation is split by concern over main_events_log_*.cpp.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace kv {

class Animator;
class UIGamePlay;
class NinjaMovementScript;
class CameraFollowTarget;
class HUDText;

/// Skill values bought in the upgrade tree, one row per stored level 0..7.
struct UpgradeEffects {
    float dashCoolDown = 16;
    int crit = 6;
    int life = 3;
    float timeBV = 8;
    float transCoolDown = 12;
    float transTime = 4;
};
/// The effects of the stored levels; a level outside 0..7 is clamped into
/// the table (the upgrade tree never writes one, a corrupt save might).
UpgradeEffects UpgradeEffectsFor(int dashLevel, int fiLevel, int hpLevel, int transLevel);

/// Draws an index of an array of `size` clips, avoiding the last two played
/// (`last`, `beforeLast`) when the array leaves an admissible choice; with
/// fewer than three clips it avoids only what it can, so it never loops
/// forever. Returns -1 for an empty array.
int DrawNoRepeat(int size, int last, int beforeLast);

class MainEventsLog : public Component {
public:
    static constexpr const char* kTag = "MainEventLog";
    static constexpr const char* kMenuScene = "Select";
    static constexpr int kReviveCost = 3000;

    /// The hub of the running level (the object tagged "MainEventLog"), or null.
    static MainEventsLog* Find();

    // ---- configured per level scene ----
    std::string currentLevel;
    bool lvBoss = false;
    int minCoinTo = 0, maxCoinTo = 0;
    int minCoinNho = 0, maxCoinNho = 0;
    int minDM = 0, maxDM = 0;
    int checkCoin = 0, checkDm = 0;
    bool canCheck = false;
    bool checkGetValueUIGamePlay = false;
    Ref<UIGamePlay> uiGamePlay;
    Ref<NinjaMovementScript> NinjaMovScript;
    /// The following camera; the fade slows it while the screen is black.
    Ref<CameraFollowTarget> cameraScript;
    /// Floating-number spawners for amounts and for the critical text.
    Ref<HUDText> HUDOut, HUDCrit;
    /// Where amounts shown at a bare position float from (a child the hub moves).
    ObjectRef hudAnchor;

    // Interface objects (copied from uiGamePlay when checkGetValueUIGamePlay).
    ObjectRef PlayCanvas, PlaySkillsCanvas, PauseCanvas, SettingCanvas, HoiSinhCanvas,
        NoMoneyCanvas, NoVideosCanvas, GameOverCamvas, FinishCavas, BlackScene, LoadingPanel,
        checkButton;
    Ref<Text> mangchet, MusicText, Life_bar, CoinText, DMText, ScrollText;
    Ref<Slider> AudioSlider;
    Ref<Image> DashCoolDown, FiCoolDown, TransCoolDown, Trans2CoolDown, CheckCoolDown, fiGSlide1,
        fiGSlide2, fiGSlideBorder;

    // Audio sources.
    Ref<AudioSource> AudioSource_Death, AudioSource_Jump_ManSound, AudioSource_Event,
        AudioSource_FootStep, AudioSource_EnemiesGback, AudioSource_Checkpoint, AudioSource_DashOk,
        AudioSource_Ting, AudioSource_SetGiat, AudioSource_EnemyXien, AudioSource_EnemyChem,
        AudioSource_EnemyDeath, AudioSource_baygau2, AudioSource_Click, AudioSource_themeMusic;
    // Clip arrays (catalogue clip names) and single clips.
    std::vector<std::string> AudioClip_Death, AudioClip_DeathDoc, AudioClip_DeathChay,
        AudioClip_DeathKillZone, AudioClip_Jump, AudioClip_DashOk, AudioClip_FootStep,
        AudioClip_EnemiesGback_clip, AudioClip_CheckpointVoice, AudioClip_EnemyXienkk,
        AudioClip_EnemyXienkg, AudioClip_EnemyChem, AudioClip_EnemyChemK, AudioClip_EnemyDeath,
        AudioClip_DinhBayGau, AudioClip_DinhBayLong, AudioClip_Set, themeMusicClip;
    std::string AudioClip_3mang, AudioClip_gameOver, tingting;

    // ---- run-time state ----
    int coin = 0, dM = 0;
    int Life = 0;
    int chet = 0;
    std::string scrollKey;
    int oldScroll = 0, newScroll = 0;
    std::string nextLevel;
    float dashCoolDown = 16;
    int crit = 6;
    float timeBV = 8;
    float transCoolDown = 12;
    float transTime = 4;
    bool enoughToCheck = false;
    bool dieing = false;
    bool hoisinhchua = false;
    bool musicOn = true;
    int kieucong = 0;
    /// The theme index this level start played.
    int themeIndex = 0;
    Ref<Animator> BlackSceneAnim;

    // Skill bars: running flag, duration, end time (game time), current fraction.
    bool isDashFill = false, isFiFill = false, isTransFill = false, isTrans2Fill = false;
    float dtime = 0, ftime = 0, ttime = 0, t2time = 0;
    float timeDashFill = 0, timeFiFill = 0, timeTransFill = 0, timeTrans2Fill = 0;
    float colD = 0, colF = 0, colT = 0, colT2 = 0;
    // Check charge.
    bool fiGing = false;
    float FiGAdd = 0;
    float fiGTime = 3;

    // Sound state: throttles (game time) and the last two voices of each kind.
    float timeToTalk = 0;
    float timeToEnemyXien = 0;
    int ra1 = 0, ra2 = 0, ran1 = 0, ran2 = 0, rand1 = 0, rand2 = 0;
    int ra = 0, ran = 0, rand = 0;

    // ---- counters (main_events_log_counters.cpp) ----
    /// A big (t != 0) or small (t == 0) coin picked up at p.
    void AnTien(int t, GameObject* p);
    void AnTien(int t, Vec3 p);
    void AnDM(GameObject* p);
    void AnDM(Vec3 p);
    void AnScroll();
    void AnMau();
    void TruPhiCheck();
    void CheckEnough();

    // ---- death and rebirth (main_events_log_death.cpp) ----
    void PlayerDied(std::string s);
    void ComeBackCP();
    void HetMang();
    void chuahoisinh();
    void hoisinhroi();
    void live3000();
    void liveVideo();
    void XemXongVideo();
    void nothanks();
    void BackToRebornBoard();
    void hoisinh();

    // ---- finish (main_events_log_scenes.cpp) ----
    void Finish(int i);
    /// What a finished level keeps: the next level unlocked, the best
    /// scroll count, the coins and diamonds. The exit gate's finish and the
    /// boss's death (which has no finish board) both bank through here.
    void BankResults();
    void FinishBusiness();
    void FinishBoard();

    // ---- pause and audio (main_events_log_pause.cpp) ----
    void Pause();
    void Resume();
    void Setting();
    void AudioChange();
    void MusicOnOff();
    void PlayClick();

    // ---- scene changes (main_events_log_scenes.cpp) ----
    void Restart();
    void RestartNoAd2();
    void BackToMain();
    void BackToMainNoAds();
    void BackToMainNoAds2();
    void NextLevel();

    // ---- controls and fade (main_events_log_controls.cpp) ----
    void RemoveControl();
    void GetControl();
    void disableMove();
    void FadeIn();
    void FadeInDone();
    void FadeInDonelv1(int i);
    void CritHUD(Vec3 p);

    // ---- skill bars (main_events_log_skills.cpp) ----
    void DashCoolDownFill(float t);
    void FiCoolDownFill(float t);
    void TransCoolDownFill(float t);
    void Trans2CoolDownFill(float t);
    void UpdateValue1(float cool);
    void UpdateValue2(float cool);
    void UpdateValue3(float cool);
    void UpdateValue4(float cool);
    void BienHinh(bool xuoi);
    void FiGPress(float t);
    void FiGRelease();

    // ---- sound cues (main_events_log_sounds.cpp) ----
    void playerJump();
    void playerDashOk(int enemynumber);
    void playerDinhBayGau();
    void playerDinhBayLong();
    void Step();
    void TingTing();
    void EnemyDeath();
    void EnemyXienKK();
    void EnemyXienKG();
    void EnemyChem();
    void EnemyChemK();
    void EnemiesGoBack1();
    void SetGiat(Vec3 p);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    static void ShowObject(const ObjectRef& o, bool on);
    static void ShowImage(const Ref<Image>& img, bool on);
    /// A uniformly chosen clip of the list on the source; an empty list is silence.
    static void PlayRandom(const Ref<AudioSource>& s, const std::vector<std::string>& clips);
    static void PlayClip(const Ref<AudioSource>& s, const std::string& clip);
    static void ReflectAudio(ClassBuilder& b);
    static void ReflectState(ClassBuilder& b);
    static void ReflectHandlers(ClassBuilder& b);
    void InitSoundState();
    void StartThemeMusic();
    void CopyWidgetsFromUIGamePlay();
    void ShowLife();
    void LoadScene(const std::string& name);
    void RunBars();
    void ResetSkillBars();
    void CheckpointVoice();
    void StartGameOverAd();
    void ShowFinishStars();
    Animator* BlackAnimator();
    GameObject* AnchorAt(Vec3 p);
    void AdjustFollowSpeed(float delta);
};

}  // namespace kv
