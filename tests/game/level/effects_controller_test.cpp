/*
 * Drives the level's effect spawner in a small loaded scene and checks where its particles appear,
 * which clip sounds and from which audio source. The fixture loads the spawner template into a
 * fresh world for each test; requests then go out as named messages or direct calls, and the
 * results are read back from the scene and from the recorded sound events. Time moves only through
 * Ticks, 0.02 s a step, so tests that depend on sound length or on the blood throttle count steps.
 * One test leaves the scene aside and walks the template JSON itself, looking up every clip and
 * sprite name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/art/art_library.h"
#include "engine/audio/sound_bank.h"
#include "game/level/effect_controller.h"
#include "game/level/effects_fixture.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace kv::test {

/// Stands in for the shield ring: records what the spawner asks of it.
class RingProbe : public Component {
public:
    // One entry for each BV call, so a test can check both the value passed on and the number of
    // calls.
    std::vector<float> shown;
    int ended = 0;
    void BV(float t) { shown.push_back(t); }
    void playerDie() { ++ended; }
    static void Reflect(ClassBuilder& b) {
        // The spawner cannot know this test type, so the calls can reach it only through the names
        // registered here.
        b.handler("BV", &RingProbe::BV).handler("playerDie", &RingProbe::playerDie);
    }
};
KV_COMPONENT(RingProbe);

namespace {

// Requests go by handler name, as animation events and other objects send them.
struct PointEffect {
    // Handler name sent to the spawner, also used as the trace label.
    const char* name;
    const char* system;              // child of the spawner that must replay
    std::vector<std::string> clips;  // what may sound; empty: silence
    const char* source;              // where it sounds ("." the spawner's own)
};

// Shared by several tests, so a new row is covered by all of them. LightParticle serves both
// AnScroll and SumonBat, so a test has to clear a system before judging a row. The source of a
// silent row is never looked up.
const std::vector<PointEffect>& PointEffects() {
    static const std::vector<PointEffect> table = {
        {"ToeMau", "MauFiteu", {"impact_flesh_1", "impact_flesh_2", "impact_flesh_3"}, "."},
        {"ToeMauXanh", "MauXanh", {"impact_goo_1", "impact_goo_2"}, "."},
        {"ToeDat", "DatDa", {"impact_stone_1", "impact_stone_2", "impact_stone_3"}, "."},
        {"ToeLua", "TiaLua", {"impact_metal_1", "impact_metal_2", "impact_metal_3"}, "."},
        {"ToeGo", "ManhGo", {"impact_wood_1", "impact_wood_2", "impact_wood_3"}, "."},
        {"ToeSu", "ManhSu", {"impact_porcelain_1", "impact_porcelain_2"}, "."},
        {"ToeTuyet", "KhoiTuyet", {"disguise_puff_1", "disguise_puff_2"}, "."},
        {"ToeThungGo", "ManhThungGo", {"barrel_break"}, "AudioSThungGo"},
        {"AnTien", "TienVang", {"coin_1", "coin_2", "coin_3"}, "."},
        {"AnDM", "DMparticle", {"diamond"}, "AudioSDM"},
        {"AnScroll", "LightParticle", {"scroll"}, "AudioSDM"},
        {"AnMau", "AnMauParticle", {"life_pickup"}, "audioSRieng"},
        {"HoiSinh", "HoiSinhParticle", {"revive"}, "audioSRieng"},
        {"SumonBat", "LightParticle", {}, ""},
        {"BoomNo", "BoomNoParticle", {"explosion"}, "audioSRieng"},
    };
    return table;
}

class EffectControllerTest : public EffectsWorld {
protected:
    // The base must run first: it installs the recording audio output and copies the templates
    // that LoadEffects then reads.
    void SetUp() override {
        EffectsWorld::SetUp();
        LoadEffects();
    }
    // The name must be an existing child of the spawner, since the lookup result is used without a
    // check.
    ParticleSystem* System(const std::string& name) const {
        GameObject* o = Scene::Find("Effects")->transform().Find(name)->gameObject();
        return o->GetComponent<ParticleSystem>();
    }
    // Fails when no handler takes the message, so a misspelled or unregistered name cannot pass as
    // a silent effect. The assertion leaves only this helper; the calling test goes on.
    void Send(const std::string& handler, MessageArg arg = {}) const {
        ASSERT_TRUE(fx->gameObject()->SendMessage(handler, arg)) << handler;
    }
    // Takes "." for the source on the spawner itself, any other name for the one on that child.
    AudioSource* Source(const std::string& name) const {
        GameObject* root = Scene::Find("Effects");
        GameObject* o = name == "." ? root : root->transform().Find(name)->gameObject();
        return o->GetComponent<AudioSource>();
    }
};

TEST_F(EffectControllerTest, EachPointEffectReplaysItsOwnSystemThereWithItsSound) {
    for (const PointEffect& e : PointEffects()) {
        SCOPED_TRACE(e.name);
        ParticleSystem* ps = System(e.system);
        // Drops what an earlier row left alive, so the emission and particles seen below come from
        // this request alone.
        ps->StopAndClear();
        out.ClearEvents();
        Send(e.name, Vec2{12.5f, -3});
        EXPECT_EQ(ps->transform().position(), Vec3(12.5f, -3, 0));
        EXPECT_TRUE(ps->isEmitting());
        Ticks(3);
        // Children are counted too, because a system may show its effect through nested systems.
        int alive = 0;
        for (auto* part : ps->gameObject()->GetComponentsInChildren<ParticleSystem>())
            alive += part->particleCount();
        EXPECT_GT(alive, 0);
        const auto played = Played();
        if (e.clips.empty()) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        // Exactly one sound per request. Which one is drawn at random from the list, hence the
        // membership test.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NE(std::find(e.clips.begin(), e.clips.end(), played[0]), e.clips.end()) << played[0];
        EXPECT_EQ(Source(e.source)->clip, played[0]) << "played on " << e.source;
        Ticks(20);  // let the sound end before the next row
    }
}

TEST_F(EffectControllerTest, SoundOnlyCuesPlayTheirClipOnTheirSource) {
    struct Cue {
        const char* name;
        const char* clip;
        const char* source;
    };
    const Cue cues[] = {
        {"BoomXi", "fuse", "audioSRieng"},           {"EnterCP", "checkpoint", "AudioSCP"},
        {"DamBayGau", "trap_snap", "AudioSTrapGau"}, {"DamBayLong", "cage_guard", "AudioSDM"},
        {"LongRoi", "cage_land", "AudioSTrapGau"},
    };
    for (const Cue& c : cues) {
        SCOPED_TRACE(c.name);
        out.ClearEvents();
        Send(c.name);
        // Clips last 0.3 s here and the 20 steps below take 0.4 s, so each cue starts with its
        // source idle again.
        EXPECT_EQ(Played(), std::vector<std::string>{c.clip});
        EXPECT_EQ(Source(c.source)->clip, c.clip);
        Ticks(20);
    }
    out.ClearEvents();
    fx->PlayerDie();
    EXPECT_TRUE(Played().empty());
}

TEST_F(EffectControllerTest, ReplayingMovesTheSameSystemAndCreatesNothing) {
    const size_t objects = world->objects().size();
    // Particle capacity per system, inactive ones included; a pool that had to grow during play
    // would show up as a changed number.
    std::map<ParticleSystem*, size_t> pools;
    for (auto* ps : Scene::Find("Effects")->GetComponentsInChildren<ParticleSystem>(true))
        pools[ps] = ps->particles().capacity();
    ParticleSystem* blood = System("MauFiteu");
    Random::Seed(3);
    for (int i = 0; i < 40; ++i) {
        // The last round has i = 39, so the final position is (39, 39 % 5) = (39, 4), which is
        // checked below.
        for (const PointEffect& e : PointEffects()) Send(e.name, Vec2{float(i), float(i % 5)});
        fx->FireInTheGun({float(i), 1}, {1, 0});
        fx->Crit();
        fx->BV(3);
        Ticks(2);
    }
    EXPECT_EQ(world->objects().size(), objects) << "no effect object is created during play";
    for (auto& [ps, cap] : pools)
        EXPECT_EQ(ps->particles().capacity(), cap) << ps->gameObject()->name();
    EXPECT_EQ(blood->transform().position(), Vec3(39, 4, 0)) << "the last impact moved the system";
    EXPECT_EQ(System("MauFiteu"), blood);
}

TEST_F(EffectControllerTest, CritSilencesBloodForATenthOfASecond) {
    // Two criticals 0.05 s apart both sound; blood within 0.1 s of the
    // second stays silent, blood after it sounds again.
    fx->Crit();
    Ticks(3);  // 0.06 s: the first crit's throttle runs until 0.1 s after it
    fx->ToeMau({0, 0});
    fx->ToeMauXanh({0, 0});
    fx->Crit();
    const float second = Time::time();
    EXPECT_FLOAT_EQ(fx->timeToPlaySound, second + 0.1f);
    // Counted from the first crit this is 0.06 + 0.08 = 0.14 s, past its limit of 0.1 s but before
    // the second one's at 0.16 s. Silence here proves that the second crit pushed the limit on.
    Ticks(4);  // 0.08 s after the second
    fx->ToeMau({0, 0});
    fx->ToeMauXanh({0, 0});
    fx->ToeDat({0, 0});  // other impacts are never throttled
    auto played = Played();
    // Two crits and one stone: all four blood requests so far stayed silent.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].rfind("crit_", 0), 0u);
    EXPECT_EQ(played[1].rfind("crit_", 0), 0u);
    EXPECT_EQ(played[2].rfind("impact_stone_", 0), 0u);
    Ticks(2);  // 0.12 s after the second: allowed again
    ASSERT_GE(Time::time(), fx->timeToPlaySound);
    out.ClearEvents();
    fx->ToeMau({0, 0});
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].rfind("impact_flesh_", 0), 0u);
}

TEST_F(EffectControllerTest, BloodSoundsFromTheStartAndAClipDrawIsUniform) {
    fx->ToeMau({0, 0});
    EXPECT_EQ(Played().size(), 1u) << "the throttle starts at the level's start time";
    std::map<std::string, int> seen;
    Random::Seed(11);
    for (int i = 0; i < 300; ++i) {
        out.ClearEvents();
        fx->AnTien({0, 0});
        ++seen[Played().at(0)];
    }
    ASSERT_EQ(seen.size(), 3u);
    // An even draw gives about 100 of 300 for each clip; 60 leaves wide room for chance yet
    // catches a clip that is clearly disfavoured.
    for (auto& [clip, n] : seen) EXPECT_GT(n, 60) << clip;
}

TEST_F(EffectControllerTest, EmptyListsUnsetClipsAndMissingPartsAreSilentAndHarmless) {
    for (auto* list :
         {&fx->MauFiteuClips, &fx->CritClips, &fx->MauXanhClips, &fx->DatDaClips, &fx->TiaLuaClips,
          &fx->ManhGoClips, &fx->ManhSuClips, &fx->KhoiTuyetClips, &fx->TienVangClips})
        list->clear();
    for (auto* clip : {&fx->HoiSinhClip, &fx->AnMauClip, &fx->BVClip, &fx->DMClip, &fx->scrollClip,
                       &fx->boomNoClip, &fx->boomXiClip, &fx->enterCpClip, &fx->damBayGauClip,
                       &fx->LinhLongClip, &fx->LongRoiClip})
        clip->clear();
    // The barrel sound is set on its source, not in a field of the spawner, so it has to be
    // emptied there.
    Source("AudioSThungGo")->clip.clear();
    // Captures by reference, so the second run below uses the spawner that fx points to by then.
    auto everything = [&] {
        for (const PointEffect& e : PointEffects()) Send(e.name, Vec2{1, 1});
        fx->BoomXi();
        fx->Crit();
        fx->EnterCP();
        fx->DamBayGau();
        fx->DamBayLong();
        fx->LongRoi();
        fx->BV(2);
        fx->PlayerDie();
        fx->FireInTheGun({0, 0}, {-1, 0});
    };
    everything();
    EXPECT_TRUE(Played().empty());
    EXPECT_GT(fx->timeToPlaySound, Time::time()) << "a silent crit still holds the blood back";
    // A spawner whose systems, sources and ring are all missing does nothing.
    Load("a", R"({"objects": [{"name": "Bare", "tag": "Effect", "components": [
        {"type": "EffectController", "MauFiteuClips": ["impact_flesh_1"], "DMClip": "diamond"}]}]})");
    // The scene was replaced, so fx must be looked up again before use. Two clips are set on this
    // bare spawner, so its silence comes from the missing source and not from empty clip settings.
    fx = EffectController::Find();
    ASSERT_NE(fx, nullptr);
    Ticks(1);
    out.ClearEvents();
    everything();
    EXPECT_TRUE(Played().empty()) << "no source: nothing to play on";
}

TEST_F(EffectControllerTest, MuzzleSmokeGoesLeftOnlyForExactlyLeft) {
    struct Shot {
        Vec2 dir;
        float x;
    };
    // The smoke sits 7 units to the side of the given point: 5 - 7 = -2 for exactly (-1, 0),
    // otherwise 5 + 7 = 12, even for a nearly left or a vertical shot.
    for (Shot s : {Shot{{-1, 0}, -2}, Shot{{-0.9f, 0.1f}, 12}, Shot{{1, 0}, 12}, Shot{{0, -1}, 12},
                   Shot{{-1, 0.001f}, 12}}) {
        fx->FireInTheGun({5, 2}, s.dir);
        EXPECT_EQ(System("BulletSmoke")->transform().position(), Vec3(s.x, 2, 0))
            << s.dir.x << "," << s.dir.y;
    }
}

TEST_F(EffectControllerTest, ShieldRingIsToldByName) {
    GameObject* ring = Scene::Find("Effects")->transform().Find("VongBaoVe")->gameObject();
    auto* probe = ring->AddComponent<RingProbe>();
    fx->BV(8);
    fx->PlayerDie();
    EXPECT_EQ(probe->shown, std::vector<float>{8});
    EXPECT_EQ(probe->ended, 1);
    // One sound for the two calls: raising the ring is heard, ending it is not.
    EXPECT_EQ(Played(), std::vector<std::string>{"shield"});
    EXPECT_EQ(Source("audioSRieng")->clip, "shield");
}

TEST(EffectTemplate, EveryClipAndSpriteItNamesExists) {
    // The shipped spawner and presets only name sounds of the bank and
    // sprites of the art library, and fill every particle slot.
    namespace fs = std::filesystem;
    art::ArtLibrary art;
    std::vector<std::string> problems;
    // A std::function because the lambda calls itself. The second argument grows into the path of
    // the current value, such as objects[0].components[1], so a problem can be traced to its
    // place.
    std::function<void(const nlohmann::json&, const std::string&)> walk =
        [&](const nlohmann::json& j, const std::string& at) {
            if (j.is_object()) {
                // A system without a sprite entry is checked as "spark".
                if (j.value("type", "") == "ParticleSystem" && !art.Has(j.value("sprite", "spark")))
                    problems.push_back(at + ": sprite " + j.value("sprite", ""));
                for (auto& [k, v] : j.items()) {
                    // Matches by field name, covering single clips, clip lists and the plain
                    // "clip" of an audio source.
                    const bool clipField = k.find("Clip") != std::string::npos || k == "clip";
                    if (clipField && v.is_string() && !SoundBank::Find(v.get<std::string>()))
                        problems.push_back(at + "." + k + ": " + v.get<std::string>());
                    if (clipField && v.is_array())
                        for (auto& c : v)
                            if (!SoundBank::Find(c.get<std::string>()))
                                problems.push_back(at + "." + k + ": " + c.get<std::string>());
                    walk(v, at + "." + k);
                }
            } else if (j.is_array()) {
                for (size_t i = 0; i < j.size(); ++i)
                    walk(j[i], at + "[" + std::to_string(i) + "]");
            }
        };
    // Reads the source data directory directly, so presets that no test scene loads are checked as
    // well.
    for (auto& e : fs::directory_iterator(fs::path(KV_SOURCE_DATA_DIR) / "templates")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("effects", 0) != 0) continue;
        walk(ReadJsonFile(e.path()), name);
    }
    // Problems are gathered first, so one run reports them all.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(EffectControllerTest, TemplateFillsEverySystemAndSource) {
    for (auto* ps :
         {&fx->MauFiteu, &fx->MauXanh, &fx->DatDa, &fx->TienVang, &fx->DMparticle, &fx->TiaLua,
          &fx->ManhGo, &fx->ManhSu, &fx->KhoiTuyet, &fx->LightParticle, &fx->HoiSinhParticle,
          &fx->AnMauParticle, &fx->ManhThungGo, &fx->BoomNoParticle, &fx->BulletSmoke})
        EXPECT_TRUE(*ps);
    for (auto* s : {&fx->AudioS, &fx->audioSRieng, &fx->AudioSThungGo, &fx->AudioSDM, &fx->AudioSCP,
                    &fx->AudioSTrapGau})
        EXPECT_TRUE(*s);
    // The main source must be the one on the spawner's own object, not on a child.
    EXPECT_EQ(fx->AudioS.get(), Source("."));
    EXPECT_TRUE(fx->vongBaoVe);
    EXPECT_EQ(Scene::FindWithTag("Effect"), Scene::Find("Effects"));
}

}  // namespace
}  // namespace kv::test
