#pragma once
// The scripts of the story scenes: the opening story before the first level
// (its narration cues, its end and its skip button) and the closing story
// after the boss (theme changes, back to the menu, a fresh start).
#include <string>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class AudioSource;

class CotTruyen : public Component {
public:
    ObjectRef loadingPanel;
    Ref<AudioSource> sound1, sound2, sound3, sound4, sound5, sound6;

    void Start() override;
    /// Animation event: narration cue i (1..5; anything else the last one).
    void PlayS(int i);
    /// Animation event at the end of the story.
    void FinishStoryAnimation();
    static void Reflect(ClassBuilder& b);
};

class ScriptSkipAnim : public Component {
public:
    static constexpr float kSkipDelay = 5.0f;
    ObjectRef SkipBtn;
    ObjectRef loadingPanel;

    void Start() override;
    void ShowSkip();
    /// The skip button.
    void FinishStoryAnimation();
    static void Reflect(ClassBuilder& b);
};

class CotTruyenEnd : public Component {
public:
    Ref<AudioSource> themeAudioSource;
    std::string theme2, theme3;
    ObjectRef loadingPanel;

    void ChangeTheme();
    void ChangeTheme2();
    void BackToMain();
    /// Locks every level but the first and clears their scrolls.
    void ResetAllLevels();
    static void Reflect(ClassBuilder& b);
};

/// The first level is played once a story ends or is skipped.
void StartFirstLevel(const ObjectRef& loadingPanel);

}  // namespace kv
