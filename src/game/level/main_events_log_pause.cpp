// The pause and settings boards, the master volume and the music switch.
#include "game/level/main_events_log.h"
#include "game/services/ads_manager.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv {

void MainEventsLog::PlayClick() {
    if (AudioSource_Click) AudioSource_Click->Play();
}

// A time scale of 0 stops game time, so the skill bars and voice throttles, which compare against
// it, wait too. Each way out must set the scale back to 1, as Resume and LoadScene do.
void MainEventsLog::Pause() {
    PlayClick();
    Time::SetTimeScale(0);
    RemoveControl();
    ShowObject(PauseCanvas, true);
    ShowObject(SettingCanvas, false);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdsPause();
}

void MainEventsLog::Resume() {
    Time::SetTimeScale(1);
    GetControl();
    PlayClick();
    ShowObject(PauseCanvas, false);
    ShowObject(SettingCanvas, false);
    // The volume is kept only when the player comes back to the level.
    if (AudioSlider) {
        Prefs::SetFloat(keys::AudioValue, AudioSlider->value());
        Prefs::Save();
    }
}

// Only swaps the boards; the time scale stays as Pause left it.
void MainEventsLog::Setting() {
    PlayClick();
    ShowObject(SettingCanvas, true);
    ShowObject(PauseCanvas, false);
}

// Applies the slider at once so the change is heard while dragging; storing the value is left to
// Resume.
void MainEventsLog::AudioChange() {
    if (AudioSlider) Audio::SetMasterVolume(AudioSlider->value());
}

// Keeps the flag, the label, the theme source and the saved setting in step. The click sounds only
// when switching on.
void MainEventsLog::MusicOnOff() {
    if (!musicOn) {
        musicOn = true;
        if (MusicText) MusicText->text = "On";
        PlayClick();
        if (AudioSource_themeMusic) AudioSource_themeMusic->Play();
    } else {
        musicOn = false;
        if (MusicText) MusicText->text = "Off";
        if (AudioSource_themeMusic) AudioSource_themeMusic->Stop();
    }
    Prefs::SetInt(keys::MusicOn, musicOn ? 1 : 0);
    Prefs::Save();
}

}  // namespace kv
