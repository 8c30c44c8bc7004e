/*
 * Maps clip names through a constant table to a synthesis recipe or a song text, and renders the
 * clips when they are asked for. Get renders on the calling thread or waits for a worker, while
 * TryGet and Prefetch queue names for two background threads, one for quick clips and one for
 * songs. With a song cache on disk, StreamSong and WarmSongCache have the song thread write whole
 * songs to files instead of memory. The mutex mu_ guards the queues, the finished clips and the
 * failures; synthesis itself runs with it released, and Keep and Lookup are the way results go in
 * and come out.
 */
#include "engine/audio/sound_bank.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/audio/clip_lengths.h"
#include "engine/audio/music/song.h"
#include "engine/audio/music/song_render.h"
#include "engine/audio/sfx/sfx_recipes.h"
#include "platform/app.h"
#include "platform/log.h"

namespace kv {
namespace {

using Recipe = PcmClip (*)(int);

// One row of the clip table. A recipe is called with its variant and returns the finished clip; a
// null recipe sends Render to the text file named after the clip.
struct Entry {
    ClipInfo info;
    Recipe recipe;  // null: a song text in the music folder
    // Picks the take within a shared recipe: impact_wood_1 to impact_wood_3 all call ImpactWood,
    // with 1, 2 and 3. It need not follow the name, as bear_trap_clamp is TrapSnap with 2. Songs
    // carry 0, which is not used.
    int variant;
};

constexpr ClipKind E = ClipKind::Effect;
constexpr ClipKind V = ClipKind::Voice;

// clang-format off
const std::array kEntries{
    // Impacts by material.
    Entry{{"impact_wood_1", E, "shuriken into wood: knock"}, sfx::ImpactWood, 1},
    Entry{{"impact_wood_2", E, "shuriken into wood: knock, lower"}, sfx::ImpactWood, 2},
    Entry{{"impact_wood_3", E, "shuriken into wood: knock, higher"}, sfx::ImpactWood, 3},
    Entry{{"impact_metal_1", E, "metal clang with sparkle (sparks)"}, sfx::ImpactMetal, 1},
    Entry{{"impact_metal_2", E, "metal clang with sparkle, second take"}, sfx::ImpactMetal, 2},
    Entry{{"impact_metal_3", E, "metal clang with sparkle, third take"}, sfx::ImpactMetal, 3},
    Entry{{"impact_stone_1", E, "stone and earth thud with grit"}, sfx::ImpactStone, 1},
    Entry{{"impact_stone_2", E, "stone thud, second take"}, sfx::ImpactStone, 2},
    Entry{{"impact_stone_3", E, "stone thud, third take"}, sfx::ImpactStone, 3},
    Entry{{"impact_porcelain_1", E, "porcelain shatter (jars)"}, sfx::ImpactPorcelain, 1},
    Entry{{"impact_porcelain_2", E, "porcelain shatter, second take"}, sfx::ImpactPorcelain, 2},
    Entry{{"impact_flesh_1", E, "flesh thump (red blood)"}, sfx::ImpactFlesh, 1},
    Entry{{"impact_flesh_2", E, "flesh thump, second take"}, sfx::ImpactFlesh, 2},
    Entry{{"impact_flesh_3", E, "flesh thump, third take"}, sfx::ImpactFlesh, 3},
    Entry{{"impact_goo_1", E, "green-blood squish (bees, serpent soul)"}, sfx::ImpactGoo, 1},
    Entry{{"impact_goo_2", E, "green-blood squish, second take"}, sfx::ImpactGoo, 2},
    Entry{{"crit_1", E, "critical hit: slicing shing and heavy hit"}, sfx::Crit, 1},
    Entry{{"crit_2", E, "critical hit, second take"}, sfx::Crit, 2},
    Entry{{"barrel_break", E, "barrel bursting into staves"}, sfx::BarrelBreak, 1},
    Entry{{"footstep_1", E, "soft footstep on earth"}, sfx::Footstep, 1},
    Entry{{"footstep_2", E, "footstep, second take"}, sfx::Footstep, 2},
    Entry{{"footstep_3", E, "footstep, third take"}, sfx::Footstep, 3},
    Entry{{"footstep_4", E, "footstep, fourth take"}, sfx::Footstep, 4},
    Entry{{"trap_snap", E, "bear trap or cage snapping shut or breaking"}, sfx::TrapSnap, 1},
    Entry{{"bear_trap_clamp", E, "bear trap clamping on the ninja"}, sfx::TrapSnap, 2},
    Entry{{"cage_land", E, "falling cage crashing down"}, sfx::CageLand, 1},
    Entry{{"spike_strike", E, "spikes shooting up out of the ground"}, sfx::SpikeStrike, 1},
    Entry{{"trap_drop", E, "rope snapping, spiked log whistling down"}, sfx::TrapDrop, 1},
    Entry{{"door_break", E, "wooden door bursting apart"}, sfx::DoorBreak, 1},
    Entry{{"target_strike", E, "shuriken target struck: knock and temple bell"}, sfx::TargetStrike,
          1},
    Entry{{"gate_open", E, "bamboo gate clattering down into the ground"}, sfx::GateOpen, 1},
    // Pickups, rewards, interface.
    Entry{{"coin_1", E, "coin pickup blip"}, sfx::Coin, 1},
    Entry{{"coin_2", E, "coin pickup blip, a step higher"}, sfx::Coin, 2},
    Entry{{"coin_3", E, "coin pickup blip, two steps higher"}, sfx::Coin, 3},
    Entry{{"diamond", E, "diamond pickup: glassy bell arpeggio"}, sfx::Diamond, 1},
    Entry{{"tingting", E, "diamond dropped by an enemy: two chimes"}, sfx::TingTing, 1},
    Entry{{"scroll", E, "scroll pickup: magic shimmer and run"}, sfx::Scroll, 1},
    Entry{{"life_pickup", E, "life pickup: warm rising triad"}, sfx::LifePickup, 1},
    Entry{{"revive", E, "ninja reappearing at a checkpoint"}, sfx::Revive, 1},
    Entry{{"shield", E, "shield raised: shwoom into a humming ring"}, sfx::Shield, 1},
    Entry{{"checkpoint", E, "checkpoint taken: temple bell"}, sfx::Checkpoint, 1},
    Entry{{"checkpoint_summon", E, "paid checkpoint placed: light and bell"}, sfx::CheckpointSummon, 1},
    Entry{{"click", E, "button click: dry wooden tick"}, sfx::Click, 1},
    Entry{{"click_refuse", E, "refused button: two low buzzes"}, sfx::ClickRefuse, 1},
    Entry{{"click_play", E, "play button: rising fifth"}, sfx::ClickPlay, 1},
    Entry{{"click_buy", E, "purchase: till clack and coins"}, sfx::ClickBuy, 1},
    Entry{{"click_win", E, "menu success: plucked triad"}, sfx::ClickWin, 1},
    Entry{{"count_tick", E, "finish-board counter tick"}, sfx::CountTick, 1},
    // Movement and weapons.
    Entry{{"jump", E, "jump push-off whoosh"}, sfx::Jump, 1},
    Entry{{"throw", E, "shuriken thrown: spinning whistle"}, sfx::Throw, 1},
    Entry{{"dash", E, "dash: body whoosh with a blade"}, sfx::Dash, 1},
    Entry{{"wall_slide", ClipKind::Loop, "wall-slide friction, loops"}, sfx::WallSlide, 1},
    Entry{{"disguise_puff_1", E, "disguise on or off: snow puff"}, sfx::DisguisePuff, 1},
    Entry{{"disguise_puff_2", E, "disguise puff, second take"}, sfx::DisguisePuff, 2},
    Entry{{"sword_slash_1", E, "soldier's sword slash"}, sfx::SwordSlash, 1},
    Entry{{"sword_slash_2", E, "sword slash, second take"}, sfx::SwordSlash, 2},
    Entry{{"spear_thrust_1", E, "guard's spear thrust landing"}, sfx::SpearThrust, 1},
    Entry{{"spear_thrust_2", E, "spear thrust, second take"}, sfx::SpearThrust, 2},
    Entry{{"gun_shot", E, "rifleman's or sniper's musket shot"}, sfx::GunShot, 1},
    Entry{{"gun_reload", E, "musket reload: ramrod and lock"}, sfx::GunReload, 1},
    Entry{{"gun_aim", E, "sniper taking aim: hammer and whine"}, sfx::GunAim, 1},
    Entry{{"rifle_shot", E, "rifleman's carbine shot"}, sfx::RifleShot, 1},
    Entry{{"rifle_reload", E, "rifleman priming: powder, pan, hammer"}, sfx::RifleReload, 1},
    Entry{{"bow_shot", E, "archer's bow twang and arrow hiss"}, sfx::BowShot, 1},
    // Hazards.
    Entry{{"explosion", E, "bomb or grenade explosion"}, sfx::Explosion, 1},
    Entry{{"fuse", E, "bomb fuse lit and fizzing"}, sfx::Fuse, 1},
    Entry{{"electric_1", E, "electric trap: buzzing arc and zaps"}, sfx::Electric, 1},
    Entry{{"electric_2", E, "electric arc, higher hum"}, sfx::Electric, 2},
    Entry{{"fire_burst", E, "fire spout bursting"}, sfx::FireBurst, 1},
    Entry{{"fire_jet", E, "flame jet roaring"}, sfx::FireJet, 1},
    Entry{{"poison_hiss", E, "poison hiss and bubbling"}, sfx::PoisonHiss, 1},
    Entry{{"saw_hum", ClipKind::Loop, "spinning hazard hum, loops"}, sfx::SawHum, 1},
    Entry{{"portal", E, "portal gate opening: swirling sweep"}, sfx::Portal, 1},
    Entry{{"thunder", E, "lightning strike at the portal"}, sfx::Thunder, 1},
    Entry{{"bee_death", E, "bee's buzz stalling, squish"}, sfx::BeeDeath, 1},
    Entry{{"bee_buzz", E, "bee's wings buzzing (replayed while it hunts)"}, sfx::BeeBuzz, 1},
    Entry{{"bow_draw", E, "archer drawing the bow: creak"}, sfx::BowDraw, 1},
    Entry{{"flyer_squash", E, "flying creature stomped: squelch and squeak"}, sfx::FlyerSquash, 1},
    Entry{{"boss_leap", E, "serpent leaping"}, sfx::BossLeap, 1},
    Entry{{"boss_land", E, "serpent landing: ground shake"}, sfx::BossLand, 1},
    Entry{{"boss_teleport_out", E, "serpent vanishing"}, sfx::BossTeleportOut, 1},
    Entry{{"boss_teleport_in", E, "serpent reappearing"}, sfx::BossTeleportIn, 1},
    Entry{{"boss_stab_1", E, "serpent lunge and jaw snap"}, sfx::BossStab, 1},
    Entry{{"boss_stab_2", E, "serpent lunge, lower"}, sfx::BossStab, 2},
    // Voices.
    Entry{{"jump_voice_1", V, "ninja jump shout: \"hup\""}, sfx::JumpVoice, 1},
    Entry{{"jump_voice_2", V, "ninja jump shout: \"hah\""}, sfx::JumpVoice, 2},
    Entry{{"jump_voice_3", V, "ninja jump shout: \"hyah\""}, sfx::JumpVoice, 3},
    Entry{{"jump_voice_4", V, "ninja jump shout: \"hoh\""}, sfx::JumpVoice, 4},
    Entry{{"dash_voice_1", V, "ninja taunt after a dash: \"ha-ha\""}, sfx::DashTaunt, 1},
    Entry{{"dash_voice_2", V, "ninja taunt: \"too slow\""}, sfx::DashTaunt, 2},
    Entry{{"dash_voice_3", V, "ninja taunt: \"easy... hah\""}, sfx::DashTaunt, 3},
    Entry{{"checkpoint_voice_1", V, "ninja calm word: \"mm-hm\""}, sfx::CheckpointVoice, 1},
    Entry{{"checkpoint_voice_2", V, "ninja calm word: \"okay\""}, sfx::CheckpointVoice, 2},
    Entry{{"checkpoint_voice_3", V, "ninja calm word: \"yosh\""}, sfx::CheckpointVoice, 3},
    Entry{{"trapped_voice_1", V, "ninja caught by a bear trap: \"ngh-ah\""}, sfx::TrappedVoice, 1},
    Entry{{"trapped_voice_2", V, "bear-trap cry, higher"}, sfx::TrappedVoice, 2},
    Entry{{"caged_voice_1", V, "ninja caught in a cage: \"hey!\""}, sfx::CagedVoice, 1},
    Entry{{"caged_voice_2", V, "caged: \"whoa\""}, sfx::CagedVoice, 2},
    Entry{{"death_1", V, "ninja death cry and fall to the ground"}, sfx::Death, 1},
    Entry{{"death_2", V, "death cry, second take"}, sfx::Death, 2},
    Entry{{"death_3", V, "death cry, third take"}, sfx::Death, 3},
    Entry{{"death_poison_1", V, "poisoned: choking gasps and bubbles"}, sfx::DeathPoison, 1},
    Entry{{"death_poison_2", V, "poisoned, second take"}, sfx::DeathPoison, 2},
    Entry{{"death_burn_1", V, "burned: scream in flames"}, sfx::DeathBurn, 1},
    Entry{{"death_burn_2", V, "burned, higher scream"}, sfx::DeathBurn, 2},
    Entry{{"death_fall_1", V, "fall into a kill zone: receding cry"}, sfx::DeathFall, 1},
    Entry{{"death_fall_2", V, "fall, second take"}, sfx::DeathFall, 2},
    Entry{{"enemy_shout_1", V, "soldier's cry starting a stab: \"hyaa\""}, sfx::EnemyShout, 1},
    Entry{{"enemy_shout_2", V, "soldier's cry, lower"}, sfx::EnemyShout, 2},
    Entry{{"enemy_shout_spear_1", V, "spear guard's cry: \"hoo-ah\""}, sfx::EnemyShoutSpear, 1},
    Entry{{"enemy_shout_spear_2", V, "spear guard's cry, lower"}, sfx::EnemyShoutSpear, 2},
    Entry{{"enemy_hurt_1", V, "soldier hit: grunt"}, sfx::EnemyHurt, 1},
    Entry{{"enemy_hurt_2", V, "soldier hit: higher grunt"}, sfx::EnemyHurt, 2},
    Entry{{"enemy_death_1", V, "soldier's dying groan"}, sfx::EnemyDeath, 1},
    Entry{{"enemy_death_2", V, "dying groan, second take"}, sfx::EnemyDeath, 2},
    Entry{{"enemy_death_3", V, "dying groan, third take"}, sfx::EnemyDeath, 3},
    Entry{{"cage_guard", V, "caged soldier's jeer: \"heh heh\""}, sfx::CageGuard, 1},
    Entry{{"boss_roar", V, "serpent's hissing growl"}, sfx::BossRoar, 1},
    Entry{{"boss_hurt_1", V, "serpent stung: hiss and snarl"}, sfx::BossHurt, 1},
    Entry{{"boss_hurt_2", V, "serpent stung, higher"}, sfx::BossHurt, 2},
    Entry{{"boss_death", V, "serpent's dying roar and fall"}, sfx::BossDeath, 1},
    Entry{{"boss_blast", E, "black blast leaving the jaws: whoosh and boom"}, sfx::BossBlast, 1},
    // Jingles and music: song texts in data/music.
    Entry{{"jingle_startup", ClipKind::Jingle, "start-up screen jingle"}, nullptr, 0},
    Entry{{"jingle_lives", ClipKind::Jingle, "last life lost: the revive offer"}, nullptr, 0},
    Entry{{"jingle_game_over", ClipKind::Jingle, "game over: falling phrase"}, nullptr, 0},
    Entry{{"finish", ClipKind::Jingle, "exit gate reached: fanfare"}, nullptr, 0},
    Entry{{"theme_truc", ClipKind::Music, "truc theme: bright flute over a light groove"}, nullptr, 0},
    Entry{{"theme_rung", ClipKind::Music, "rung theme: warm plucked strings"}, nullptr, 0},
    Entry{{"theme_nui", ClipKind::Music, "nui theme: airy bells and pads"}, nullptr, 0},
    Entry{{"theme_boss", ClipKind::Music, "Boss theme: taiko drums and low drones"}, nullptr, 0},
    Entry{{"theme_menu", ClipKind::Music, "menu theme: koto and marimba"}, nullptr, 0},
    Entry{{"story_open", ClipKind::Music, "opening story: bamboo flute and pads"}, nullptr, 0},
    Entry{{"story_end", ClipKind::Music, "closing story: the truc melody, slow and warm"}, nullptr, 0},
};
// clang-format on

// Looked up for every playing source every frame (its bus volume): by
// index, not by walking the table.
const Entry* FindEntry(std::string_view name) {
    // Built on the first call, and the language makes that safe when several threads arrive at
    // once. The pointers stay good because the table is constant and lives as long as the program.
    static const std::unordered_map<std::string_view, const Entry*> index = [] {
        std::unordered_map<std::string_view, const Entry*> m;
        for (const Entry& e : kEntries) m.emplace(e.info.name, &e);  // the first of a name wins
        return m;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// Reads the bytes unchanged, so the key hashed from them follows the file exactly. A file that
// cannot be opened gives nothing; an empty one gives an empty string, which is left to the parser.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

SoundBank::SoundBank(std::string musicDir) : musicDir_(std::move(musicDir)) {}

// Stops both workers and waits for them. A render already under way runs to its end first, so
// destruction can take as long as one song.
SoundBank::~SoundBank() {
    {
        std::lock_guard lock(mu_);
        // Set under the lock, so a worker cannot test the flag, miss the change and then sleep
        // through the notification.
        closing_ = true;
        queue_.clear();
        songQueue_.clear();
    }
    work_.notify_all();
    // Joined after the lock is released: a worker needs the mutex to store its result and to see
    // closing_.
    if (worker_.joinable()) worker_.join();
    if (songWorker_.joinable()) songWorker_.join();
}

// Meant to be called before the first clip is requested, since Render and RenderToDisk use
// songCache_ without holding the lock.
void SoundBank::SetSongCache(audio::SongCache cache) {
    std::lock_guard lock(mu_);
    songCache_ = std::move(cache);
}

std::string SoundBank::DefaultMusicDir() {
    return Application::dataPath() + "/music";
}

std::vector<std::string_view> SoundBank::Names() {
    std::vector<std::string_view> out;
    out.reserve(kEntries.size());
    for (const Entry& e : kEntries) out.push_back(e.info.name);
    return out;
}

// The table rows also hold recipe and variant, so the infos are copied once into an array of their
// own that a span can cover. The span stays valid for the rest of the run.
std::span<const ClipInfo> SoundBank::Catalogue() {
    static const std::vector<ClipInfo> infos = [] {
        std::vector<ClipInfo> v;
        for (const Entry& e : kEntries) v.push_back(e.info);
        return v;
    }();
    return infos;
}

const ClipInfo* SoundBank::Find(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? &e->info : nullptr;
}

// Produces a clip or an error text, and leaves the queues and the finished clips alone, so it can
// run without the lock on the caller's thread or on a worker. A recipe is simply called. A song
// goes from text to key to cache file, and only on a miss is it parsed, synthesised and stored for
// the next run.
SoundBank::Rendered SoundBank::Render(std::string_view name) const {
    Rendered r;
    const Entry* entry = FindEntry(name);
    if (!entry) {
        r.error = "audio: unknown clip '" + std::string(name) + "'";
        r.warning = true;
        return r;
    }
    if (entry->recipe) {
        r.clip = std::make_unique<PcmClip>(entry->recipe(entry->variant));
        return r;
    }
    const std::string path = musicDir_ + "/" + std::string(name) + ".txt";
    auto text = ReadText(path);
    if (!text) {
        r.error = "audio: cannot read song " + path;
        return r;
    }
    // The key covers the whole text, so changing one note in the file leads to another file name,
    // a miss, and a fresh render.
    const uint64_t key = audio::SongKey(*text);
    // A hit skips parsing as well as synthesis. With the cache disabled Load returns nothing and
    // the song is rendered each time it is needed.
    if (auto cached = songCache_.Load(name, key)) {
        r.clip = std::make_unique<PcmClip>(std::move(*cached));
        return r;
    }
    auto parsed = music::ParseSong(*text, name);
    if (!parsed.song) {
        r.error = "audio: " + parsed.error;
        return r;
    }
    std::error_code ec;
    // An existing directory is no error. If it cannot be made, the song is still rendered, without
    // that directory for scratch, and the later Store simply comes to nothing.
    if (songCache_.enabled()) std::filesystem::create_directories(songCache_.dir(), ec);
    // The scratch frames go next to the cache's files, on disk.
    r.clip = std::make_unique<PcmClip>(
        music::RenderSong(*parsed.song, {.scratchDir = ec ? "" : songCache_.dir()}));
    songCache_.Store(name, key, *r.clip);
    return r;
}

// Like Render, but the frames go straight to a cache file. There are three outcomes: a path when
// the file is ready, an error when the text cannot be read or parsed, and neither when only the
// disk failed. WorkerLoop sorts them into onDisk_, failed_ and notOnDisk_.
SoundBank::OnDisk SoundBank::RenderToDisk(const std::string& name) const {
    OnDisk result;
    const std::string path = musicDir_ + "/" + name + ".txt";
    auto text = ReadText(path);
    if (!text) {
        result.error = "audio: cannot read song " + path;
        return result;
    }
    const uint64_t key = audio::SongKey(*text);
    if (songCache_.Has(name, key)) {
        result.path = songCache_.PathOf(name, key).string();
        return result;
    }
    auto parsed = music::ParseSong(*text, name);
    if (!parsed.song) {
        result.error = "audio: " + parsed.error;
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(songCache_.dir(), ec);
    // Left without an error on purpose of the three-way result: the song itself is fine and can
    // still be played from memory through Get or TryGet.
    if (ec) return result;
    audio::SongCache::Writer file(songCache_, name, key);
    // Commit runs only after a complete render. On any other way out the Writer's destructor
    // removes the temporary file.
    if (music::RenderSong(*parsed.song, file, {.scratchDir = songCache_.dir()}) && file.Commit())
        result.path = songCache_.PathOf(name, key).string();
    return result;
}

bool SoundBank::StreamsSongs() {
    std::lock_guard lock(mu_);
    return songCache_.enabled();
}

// Meant to be polled: Pending until the song thread has written the file, then Ready with its
// path. The default result covers the cases where no file will come: cache disabled, unknown name,
// a clip made by a recipe, a failed song or a disk that refused it.
SoundBank::SongStream SoundBank::StreamSong(std::string_view name) {
    std::lock_guard lock(mu_);
    const Entry* entry = FindEntry(name);
    if (!songCache_.enabled() || !entry || entry->recipe || failed_.count(name) ||
        notOnDisk_.count(name))
        return {};
    if (auto it = onDisk_.find(name); it != onDisk_.end())
        return {SongStream::State::Ready, it->second};
    // Asked for now: ahead of the songs being warmed.
    if (warm_.empty() || warm_.front() != name) warm_.emplace_front(name);
    Wake(true);
    return {SongStream::State::Pending, {}};
}

// Call with mu_ held. The flag separates two kinds of null: with known true the clip has failed,
// with known false it has not been rendered yet and the caller must arrange that.
const PcmClip* SoundBank::Lookup(std::string_view name, bool& known) {
    known = true;
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    if (auto it = failed_.find(name); it != failed_.end()) {
        // Reported once, on the thread that asked.
        if (!it->second.empty()) {
            // A name outside the table is only a warning; a listed song that cannot be read or
            // parsed is an error.
            const Entry* entry = FindEntry(name);
            if (entry)
                LogError(it->second);
            else
                LogWarning(it->second);
            // The entry stays with an empty text, so the clip still counts as failed but is not
            // logged again.
            it->second.clear();
        }
        return nullptr;
    }
    known = false;
    return nullptr;
}

// Call with mu_ held. Files a render under the clips or the failures. The clips are held by
// pointer, so adding others does not move one that a caller is already using.
void SoundBank::Keep(const std::string& name, Rendered r) {
    if (r.clip) {
        // A clip handed out stays put: a second render of it is dropped.
        if (cache_.count(name)) return;
        // The length must be taken before the next line moves the clip away.
        durations_[name] = r.clip->Seconds();
        cache_[name] = std::move(r.clip);
    } else {
        failed_[name] = std::move(r.error);
    }
}

// Blocks until the clip is there or has failed. If a worker is on it, this waits for that result;
// otherwise it renders on the calling thread, which for an uncached song can take half a second or
// more.
const PcmClip* SoundBank::Get(std::string_view name) {
    std::unique_lock lock(mu_);
    bool known = false;
    if (const PcmClip* c = Lookup(name, known); known) return c;
    if (rendering_.count(name)) {
        // The wait releases the mutex, which the worker needs to deliver. It erases the name only
        // after Keep, so the lookup that follows finds the result.
        done_.wait(lock, [&] { return !rendering_.count(name); });
        return Lookup(name, known);
    }
    // Taken off the queues so that a worker does not repeat the work. Both are searched because
    // QueueOf can give a different answer for a song once its file is on disk.
    std::erase(queue_, name);
    std::erase(songQueue_, name);
    // Other threads can use the bank during synthesis. The name is not entered in rendering_, so a
    // worker may still render the same clip meanwhile; Keep then drops whichever comes second.
    lock.unlock();
    Rendered r = Render(name);
    lock.lock();
    Keep(std::string(name), std::move(r));
    return Lookup(name, known);
}

// Does not wait for a render: it returns the clip if it is there, otherwise null after queueing
// the name. Callers ask again later and can use Failed to tell a clip that is still coming from
// one that is not.
const PcmClip* SoundBank::TryGet(std::string_view name) {
    std::unique_lock lock(mu_);
    bool known = false;
    if (const PcmClip* c = Lookup(name, known); known) return c;
    if (!FindEntry(name)) {
        Keep(std::string(name), Render(name));  // no work: just the warning
        return Lookup(name, known);
    }
    std::deque<std::string>& queue = QueueOf(name);
    // A clip being rendered or already queued is left as it is, so asking every frame adds
    // nothing. A name queued by Prefetch keeps its place.
    if (!rendering_.count(name) && std::find(queue.begin(), queue.end(), name) == queue.end()) {
        // Asked for now: ahead of whatever the scene load queued.
        queue.emplace_front(name);
        Wake(&queue == &songQueue_);
    }
    return nullptr;
}

// Unknown names count as failed at once, even before a request has recorded them. Nothing is
// logged here; that stays with Lookup.
bool SoundBank::Failed(std::string_view name) {
    std::lock_guard lock(mu_);
    return failed_.count(name) != 0 || !FindEntry(name);
}

// Queues in the order given, behind what is already waiting. Unknown names are passed over without
// a warning, and a name listed twice is queued once.
void SoundBank::Prefetch(const std::vector<std::string>& names) {
    std::lock_guard lock(mu_);
    for (const std::string& n : names) {
        if (!FindEntry(n) || cache_.count(n) || failed_.count(n) || rendering_.count(n)) continue;
        std::deque<std::string>& queue = QueueOf(n);
        if (std::find(queue.begin(), queue.end(), n) != queue.end()) continue;
        queue.push_back(n);
        Wake(&queue == &songQueue_);
    }
}

// Call with mu_ held, as it reads onDisk_. An unknown name would land in the song queue, so the
// callers check the table first.
std::deque<std::string>& SoundBank::QueueOf(std::string_view name) {
    // A song already in the song cache is only read back: milliseconds, as
    // an effect, and not to wait behind a song being rendered.
    const Entry* entry = FindEntry(name);
    return entry && (entry->recipe || onDisk_.count(name)) ? queue_ : songQueue_;
}

// Call with mu_ held, which keeps two callers from both starting the thread. Each worker is
// started at its first use; a bank that is only asked through Get starts none.
void SoundBank::Wake(bool songs) {
    std::thread& worker = songs ? songWorker_ : worker_;
    if (!worker.joinable()) worker = std::thread([this, songs] { WorkerLoop(songs); });
    // Both workers sleep on the same condition, so waking just one could rouse the wrong thread
    // and leave the new work lying.
    work_.notify_all();
}

// Lines up the songs in table order, jingles before themes, to be written to disk and not kept in
// memory. Songs already there cost only a header check in RenderToDisk.
void SoundBank::WarmSongCache() {
    std::lock_guard lock(mu_);
    if (!songCache_.enabled()) return;
    for (const Entry& e : kEntries)
        if (!e.recipe) warm_.emplace_back(e.info.name);
    Wake(true);
}

// Body of both workers. Each takes names from its own queue and puts the clips in memory; the song
// worker turns to warm_ only when its queue is empty, so a requested clip goes before warming. The
// lock is held except while rendering or trimming.
void SoundBank::WorkerLoop(bool songs) {
    // Behind the game: synthesis must not take the main thread's core.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::deque<std::string>& queue = songs ? songQueue_ : queue_;
    std::unique_lock lock(mu_);
    for (;;) {
        work_.wait(lock, [&] { return closing_ || !queue.empty() || (songs && !warm_.empty()); });
        if (closing_) return;
        // The wait ended without closing and without a queued clip, so this is the song worker and
        // warm_ has an entry to take.
        if (queue.empty()) {
            const std::string name = std::move(warm_.front());
            warm_.pop_front();
            // The same song can stand in warm_ more than once, from warming and from StreamSong;
            // later copies end here.
            if (onDisk_.count(name) || failed_.count(name) || notOnDisk_.count(name)) continue;
            lock.unlock();
            OnDisk done = RenderToDisk(name);
            // Gives the freed synthesis buffers back to the system, outside the lock because it
            // can take a while.
            malloc_trim(0);
            lock.lock();
            if (!done.path.empty())
                onDisk_[name] = std::move(done.path);
            else if (!done.error.empty())
                failed_[name] = std::move(done.error);
            else
                notOnDisk_.insert(name);
            continue;
        }
        std::string name = std::move(queue.front());
        queue.pop_front();
        // Get may have finished the clip, or the other worker delivered it, since the name was
        // queued.
        if (cache_.count(name) || failed_.count(name)) continue;
        // From here a Get for this name waits instead of rendering it a second time.
        rendering_.insert(name);
        lock.unlock();
        Rendered r = Render(name);
        lock.lock();
        Keep(name, std::move(r));
        // Erased after Keep and under the same lock, so a waiting Get cannot wake to a name that
        // is neither in progress nor delivered.
        rendering_.erase(name);
        done_.notify_all();
        if (queue.empty()) {
            // Synthesis leaves its float buffers freed between the clips it
            // keeps; hand those pages back rather than hold them all run.
            lock.unlock();
            malloc_trim(0);
            // Names queued while the lock was open are not lost: the wait at the top tests the
            // queues before it sleeps.
            lock.lock();
        }
    }
}

// Length in seconds, or -1 when it cannot be found. The cheap sources come first: a length already
// known, the stored table, then the song text; only when those do not settle it is the clip
// rendered through Get.
double SoundBank::Duration(std::string_view name) {
    {
        // The lock ends with this block, since Get below takes the same mutex and files are read
        // in between.
        std::lock_guard lock(mu_);
        if (auto it = durations_.find(name); it != durations_.end()) return it->second;
        if (failed_.count(name)) return -1.0;
    }
    const Entry* entry = FindEntry(name);
    if (!entry) return -1.0;
    double seconds = -1.0;
    if (entry->recipe) {
        if (auto frames = audio::StoredClipFrames(name)) {
            // The cast keeps the fraction: 22050 frames give 0.5 seconds, where whole-number
            // division would give 0.
            seconds = static_cast<double>(*frames) / 44100;
        } else {
            const PcmClip* clip = Get(name);  // a recipe newer than the table
            if (!clip) return -1.0;
            seconds = clip->Seconds();
        }
    } else {
        // Music length follows from the song text alone; no need to render it.
        auto text = ReadText(musicDir_ + "/" + std::string(name) + ".txt");
        if (!text) return -1.0;
        auto parsed = music::ParseSong(*text, name);
        if (!parsed.song) return -1.0;
        seconds = parsed.song->Seconds();
        // A looping song is done at this point, with the length its text gives.
        if (!parsed.song->loop) {
            // A one-shot's length depends on its ring-out: stored, or rendered.
            if (auto frames = audio::StoredClipFrames(name, audio::SongKey(*text))) {
                seconds = static_cast<double>(*frames) / 44100;
            } else {
                const PcmClip* clip = Get(name);
                if (!clip) return -1.0;
                seconds = clip->Seconds();
            }
        }
    }
    // Locked again just to remember the answer. The failures above return before this point, so -1
    // is not stored and a later call tries again.
    std::lock_guard lock(mu_);
    durations_[std::string(name)] = seconds;
    return seconds;
}

// Frees the clip, so pointers from Get or TryGet must no longer be in use. Forgetting a failure
// lets the next request try again and report again. The length and the file on disk stay known,
// and a render already under way still delivers its clip.
void SoundBank::Release(std::string_view name) {
    std::lock_guard lock(mu_);
    std::erase(queue_, name);
    std::erase(songQueue_, name);
    if (auto it = cache_.find(name); it != cache_.end()) cache_.erase(it);
    if (auto it = failed_.find(name); it != failed_.end()) failed_.erase(it);
}

size_t SoundBank::CachedCount() {
    std::lock_guard lock(mu_);
    return cache_.size();
}

size_t SoundBank::CachedBytes() {
    std::lock_guard lock(mu_);
    size_t bytes = 0;
    // Keep stores no null clips, so each pointer can be followed. Only sample data is counted: one
    // second of stereo at 44100 adds 176400 bytes.
    for (auto& [n, c] : cache_) bytes += c->samples.size() * sizeof(int16_t);
    return bytes;
}

}  // namespace kv
