/*
 * Per-frame upkeep of the sound output. When the scene name changes, FrameUpdate prefetches the
 * clips named in the world and, for an output that readies ahead, collects the scene's sources.
 * Those near the camera are then looked up every few frames. After that the output advances, and
 * the sources registered through Track are swept for ended sounds and changed volumes.
 */
#include "engine/audio/source/audio_system.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/sound_bank.h"
#include "engine/audio/source/audio_hook.h"
#include "engine/scene/world.h"
#include "platform/camera.h"
#include "platform/reflect.h"

namespace kv::audio {
namespace {
// Frames between looks for sources near the camera.
constexpr int kLookEvery = 10;
}  // namespace

// Sources call this on each successful play, so the search keeps one entry per source. FrameUpdate
// removes entries.
void AudioSourceSystem::Track(AudioSource& s) {
    for (auto& r : playing_)
        if (r.get() == &s) return;
    playing_.emplace_back(&s);
}

// Goes by field values, whatever the component type: ordinary text drops out because the catalogue
// does not know it. The set removes duplicates and sorts.
std::vector<std::string> AudioSourceSystem::ClipsNamedIn(const World& world) {
    std::set<std::string> names;
    auto consider = [&](const std::string& s) {
        if (s.empty()) return;
        const ClipInfo* info = SoundBank::Find(s);
        if (info && info->kind != ClipKind::Music) names.insert(s);
    };
    for (const auto& obj : world.objects())
        for (const auto& c : obj->components())
            for (const FieldInfo& f : c->classInfo().fields) {
                if (f.kind == FieldKind::String) {
                    consider(*static_cast<const std::string*>(f.ptr(*c)));
                } else if (f.kind == FieldKind::List && f.elemKind == FieldKind::String) {
                    for (size_t i = 0, n = f.size(*c); i < n; ++i)
                        consider(*static_cast<const std::string*>(f.elem(*c, i)));
                }
            }
    return {names.begin(), names.end()};
}

std::vector<std::string> AudioSourceSystem::ClipsNearTheCamera() const {
    // The first live, active object with the tag is used; without one nothing is readied.
    const GameObject* cam = nullptr;
    for (const GameObject* o : *world->Tagged("Cam"))
        if (!o->destroyed() && o->activeInHierarchy()) {
            cam = o;
            break;
        }
    if (!cam) return {};
    const Vec3 centre = cam->transform().position();
    // The default size serves when the object has no Camera or a size that is not positive. A half
    // height of 5 gives a reach of 20 up and down and about 35.6 sideways.
    float halfHeight = Camera{}.orthographicSize;
    if (const auto* c = cam->GetComponent<Camera>(); c && c->orthographicSize > 0.0f)
        halfHeight = c->orthographicSize;
    // Two screens either way: a running, dashing ninja is still a second or
    // more away, and a clip takes milliseconds.
    const float reachY = 4.0f * halfHeight, reachX = reachY * 16.0f / 9.0f;
    std::set<std::string> clips;
    for (const Ref<AudioSource>& r : sources_) {
        const AudioSource* s = r.get();
        // sources_ is filled only when a scene comes in, so a reference may have gone null since.
        if (!s || s->clip.empty()) continue;
        const Vec3 p = s->gameObject()->transform().position();
        if (std::fabs(p.x - centre.x) > reachX || std::fabs(p.y - centre.y) > reachY) continue;
        const ClipInfo* info = SoundBank::Find(s->clip);
        if (info && info->kind != ClipKind::Music) clips.insert(s->clip);
    }
    return {clips.begin(), clips.end()};
}

void AudioSourceSystem::FrameUpdate(double /*dt*/, double unscaledDt) {
    AudioOutput& out = Output();
    // prepared_ makes the first frame count as a change even if the scene's name is empty.
    if (world && (!prepared_ || world->sceneName() != preparedScene_)) {
        prepared_ = true;
        preparedScene_ = world->sceneName();
        out.Prefetch(ClipsNamedIn(*world));
        sources_.clear();
        // Makes the first look happen in this same frame instead of ten frames later.
        sinceLook_ = kLookEvery;
        if (out.ReadiesAhead())
            for (const auto& obj : world->objects())
                for (AudioSource* s : obj->GetComponents<AudioSource>()) sources_.emplace_back(s);
    }
    if (world && !sources_.empty() && ++sinceLook_ >= kLookEvery) {
        sinceLook_ = 0;
        if (auto near = ClipsNearTheCamera(); !near.empty()) out.Ready(near);
    }
    // Advancing first means the sweep below asks isPlaying after this frame's time has passed.
    out.Update(unscaledDt);
    std::erase_if(playing_, [&](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s || !s->isPlaying()) return true;
        // Same formula as in Play, NaN included, so an unchanged source compares equal and the
        // output is not called.
        const float v = s->mute || std::isnan(s->volume)
                            ? 0.0f
                            : std::clamp(s->volume, 0.0f, 1.0f) * BusVolume(s->clip);
        if (v != s->appliedVolume) {
            s->appliedVolume = v;
            // Only the main voice follows; one-shots keep the volume they started with.
            if (s->voice()) out.SetVoiceVolume(s->voice(), v);
        }
        return false;
    });
}

KV_SYSTEM(AudioSourceSystem, 400);

}  // namespace kv::audio
