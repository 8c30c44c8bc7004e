#pragma once
// Counters on the finish board: each rising count ticks a sound. The board
// animation calls the three *TextUpdate events, which have nothing to do.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class AudioSource;
class TextMesh;

class FinishAnim : public Component {
public:
    ObjectRef LifeText, KillText, CollectText, CompletedText;
    Ref<AudioSource> numberSound;
    int tg1 = 0, tg2 = 0, tg3 = 0;

    void Start() override;
    void UpdateLifeDisplay(int n);
    void UpdateKillDisplay(int n);
    void UpdateCollectDisplay(int n);
    void LifeTextUpdate() {}
    void KillTextUpdate() {}
    void CollectTextUpdate() {}
    static void Reflect(ClassBuilder& b);

private:
    void Tick(int n, int& best);
    Ref<TextMesh> life_, kill_, collect_, completed_;
};

}  // namespace kv
