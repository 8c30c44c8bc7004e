// Voice lines and enemy/trap sounds: clip lists drawn at random, jump, dash
// and checkpoint voices never repeating either of the last two, stabs and
// jump voices throttled on game time.
#include <vector>

#include "game/level/main_events_log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace kv {

// With size 5, last 2 and beforeLast 4 the draw is among 0, 1 and 3. With size 2, last 1 and
// beforeLast 0 nothing is left, so the second pass admits 0.
int DrawNoRepeat(int size, int last, int beforeLast) {
    if (size <= 0) return -1;
    std::vector<int> allowed;
    for (int i = 0; i < size; ++i)
        if (i != last && i != beforeLast) allowed.push_back(i);
    // Fewer than three clips cannot avoid both: avoid the last one alone,
    // and with a single clip repeat it, rather than draw forever.
    if (allowed.empty())
        for (int i = 0; i < size; ++i)
            if (i != last) allowed.push_back(i);
    if (allowed.empty()) return 0;
    return allowed[Random::Range(0, static_cast<int>(allowed.size()))];
}

namespace {
// Draws, shifts the two remembered voices and puts the clip on the source.
// Returns whether anything was played.
bool PlayVoice(const Ref<AudioSource>& s, const std::vector<std::string>& clips, int& drawn,
               int& last, int& beforeLast) {
    const int i = DrawNoRepeat(static_cast<int>(clips.size()), last, beforeLast);
    if (i < 0) return false;
    drawn = i;
    // The older slot must take the previous voice before last is overwritten, or both would hold
    // the new index. The memory shifts even when there is no source to play on.
    beforeLast = last;
    last = i;
    if (!s) return false;
    s->clip = clips[i];
    s->Play();
    return true;
}

// The 0 for an empty list is never used as an index, because DrawNoRepeat returns -1 for such a
// list before looking at the remembered voices.
int RandomIndex(const std::vector<std::string>& clips) {
    return clips.empty() ? 0 : Random::Range(0, static_cast<int>(clips.size()));
}
}  // namespace

// Seeds the remembered voices from the clip lists, so those must be filled before this runs. The
// throttles start at the current time and open as soon as the clock moves past it.
void MainEventsLog::InitSoundState() {
    timeToTalk = Time::time();
    timeToEnemyXien = Time::time();
    ra1 = RandomIndex(AudioClip_Jump);
    ra2 = RandomIndex(AudioClip_Jump);
    ran1 = ran2 = 0;
    rand1 = RandomIndex(AudioClip_CheckpointVoice);
    rand2 = RandomIndex(AudioClip_CheckpointVoice);
}

void MainEventsLog::playerJump() {
    if (!(Time::time() > timeToTalk)) return;
    // About 60 jumps in 100 speak. A failed roll leaves the throttle alone, so the very next jump
    // may try again.
    if (Random::Range(0, 100) >= 60) return;
    PlayVoice(AudioSource_Jump_ManSound, AudioClip_Jump, ra, ra1, ra2);
    timeToTalk = Time::time() + 2.5f;
}

// One enemy gets a voice on rolls 0 to 39, about 40 times in 100; two or more always pass. It does
// not wait for timeToTalk but pushes it 4 seconds ahead, which keeps jump voices from talking over
// the line.
void MainEventsLog::playerDashOk(int enemynumber) {
    if (dieing || enemynumber < 1) return;
    if (enemynumber == 1 && Random::Range(0, 100) > 39) return;
    PlayVoice(AudioSource_DashOk, AudioClip_DashOk, ran, ran1, ran2);
    timeToTalk = Time::time() + 4.0f;
}

// Draws like PlayVoice but cuts the death voice before speaking, since the player returns from a
// death here. Jump voices then stay quiet for 4 seconds.
void MainEventsLog::CheckpointVoice() {
    const int i = DrawNoRepeat(static_cast<int>(AudioClip_CheckpointVoice.size()), rand1, rand2);
    if (i < 0) return;
    rand = i;
    rand2 = rand1;
    rand1 = i;
    if (AudioSource_Death) AudioSource_Death->Stop();
    PlayClip(AudioSource_Checkpoint, AudioClip_CheckpointVoice[i]);
    timeToTalk = Time::time() + 4.0f;
}

// Shares timeToEnemyXien with EnemyXienKG, so a sound from either holds back both for 3 seconds.
// About 10 calls in 100 are dropped without starting that wait.
void MainEventsLog::EnemyXienKK() {
    if (!(Time::time() > timeToEnemyXien) || Random::Range(0, 100) >= 90) return;
    PlayRandom(AudioSource_EnemyXien, AudioClip_EnemyXienkk);
    timeToEnemyXien = Time::time() + 3.0f;
}

void MainEventsLog::EnemyXienKG() {
    if (!(Time::time() > timeToEnemyXien) || Random::Range(0, 100) >= 90) return;
    PlayRandom(AudioSource_EnemyXien, AudioClip_EnemyXienkg);
    timeToEnemyXien = Time::time() + 3.0f;
}

void MainEventsLog::EnemyChem() {
    PlayRandom(AudioSource_EnemyChem, AudioClip_EnemyChem);
}
void MainEventsLog::EnemyChemK() {
    PlayRandom(AudioSource_EnemyChem, AudioClip_EnemyChemK);
}
void MainEventsLog::EnemyDeath() {
    PlayRandom(AudioSource_EnemyDeath, AudioClip_EnemyDeath);
}
void MainEventsLog::TingTing() {
    PlayClip(AudioSource_Ting, tingting);
}
void MainEventsLog::EnemiesGoBack1() {
    PlayRandom(AudioSource_EnemiesGback, AudioClip_EnemiesGback_clip);
}
void MainEventsLog::Step() {
    PlayRandom(AudioSource_FootStep, AudioClip_FootStep);
}

void MainEventsLog::SetGiat(Vec3 p) {
    // The source is moved before it plays, so the sound starts at p and not at the previous spot.
    if (AudioSource_SetGiat) AudioSource_SetGiat->transform().SetPosition(p);
    PlayRandom(AudioSource_SetGiat, AudioClip_Set);
}

// Plays the trap sound and a voice line together, the voice on the dash source. PlayerDied stops
// both sources, so a cue given before it in the same frame would be cut off.
void MainEventsLog::playerDinhBayGau() {
    if (AudioSource_baygau2) AudioSource_baygau2->Play();
    PlayRandom(AudioSource_DashOk, AudioClip_DinhBayGau);
}

void MainEventsLog::playerDinhBayLong() {
    if (AudioSource_baygau2) AudioSource_baygau2->Play();
    PlayRandom(AudioSource_DashOk, AudioClip_DinhBayLong);
}

}  // namespace kv
