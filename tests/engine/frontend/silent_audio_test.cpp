// The quiet output of the window build without sound.
#include <gtest/gtest.h>

#include "engine/app/silent_audio_output.h"
#include "engine/audio/sound_bank.h"
#include "support/test_world.h"

namespace kv {
namespace {

// Plays one effect clip once, at half speed and looped, then steps the clock by hand through
// Update, so voice lifetimes are checked without waiting in real time.
TEST(SilentAudio, VoicesLastTheirClipsAndNothingIsLogged) {
    SoundBank bank;
    const ClipInfo* effect = nullptr;
    for (const ClipInfo& c : SoundBank::Catalogue())
        if (c.kind == ClipKind::Effect) {
            effect = &c;
            break;
        }
    ASSERT_NE(effect, nullptr);
    const double length = bank.Duration(effect->name);
    ASSERT_GT(length, 0.0);
    test::LogCapture log;
    SilentAudioOutput out(bank);
    const int once = out.Play(effect->name, 1, false);
    const int slow = out.Play(effect->name, 1, false, 0.5f);  // half speed lasts twice as long
    const int loop = out.Play(effect->name, 1, true);
    EXPECT_GT(once, 0);
    EXPECT_NE(once, slow);
    // An unknown clip yields 0, which is why real voice ids must be above it.
    EXPECT_EQ(out.Play("no_such_clip", 1, false), 0);
    out.Update(length * 0.9);
    EXPECT_TRUE(out.IsPlaying(once));
    // Elapsed time is now 1.1 lengths: past the plain voice's end, short of the slow one's 2.0.
    out.Update(length * 0.2);
    EXPECT_FALSE(out.IsPlaying(once));
    EXPECT_TRUE(out.IsPlaying(slow));
    // Total 2.1 lengths, just past the half-speed voice's end.
    out.Update(length);
    EXPECT_FALSE(out.IsPlaying(slow));
    EXPECT_TRUE(out.IsPlaying(loop));
    out.Stop(loop);
    EXPECT_FALSE(out.IsPlaying(loop));
    // Covers the unknown clip too: its failed Play must stay quiet.
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace kv
