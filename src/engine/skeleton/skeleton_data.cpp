// Skeleton data: parsing data/skeletons/<name>.json and the shared cache.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/skeleton.h"

namespace kv {
namespace {

using nlohmann::json;

// Reads skeleton files into SkeletonData and shares the results by name. Load checks the name,
// reads the JSON and hands it to Parse, which fills in bones, then slots, then animations, because
// the later parts refer to bones by index. Bad data throws, and Load turns that into one log
// message and a null result. The checks made here are what lets the animation player index bones
// and divide by the animation length without testing again.
float Num(const json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw DataError(where + ": '" + key + "' must be a number");
    const float v = j[key].get<float>();
    if (!std::isfinite(v)) throw DataError(where + ": '" + key + "' is not finite");
    return v;
}

// A member that may be absent, as an empty list or table.
const json& Member(const json& j, const char* key, bool table) {
    // Static, because the function returns a reference that must outlive the call.
    static const json emptyList = json::array(), emptyTable = json::object();
    if (j.is_object() && j.contains(key)) return j[key];
    return table ? emptyTable : emptyList;
}

Vec2 Pair(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw DataError(where + ": expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

std::vector<SkeletonData::Key> Keys(const json& j, bool pair, const std::string& where) {
    if (!j.is_array()) throw DataError(where + ": keys must be a list of [time, value]");
    std::vector<SkeletonData::Key> keys;
    float last = -1;
    for (const auto& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number())
            throw DataError(where + ": a key is [time, value]");
        SkeletonData::Key key;
        key.time = k[0].get<float>();
        // Equal times pass, so 0, 0.5, 0.5 is accepted while 0.5, 0.2 throws. Sampling and the
        // length computed in Parse both rely on this order.
        if (!(key.time >= 0) || key.time < last)
            throw DataError(where + ": key times must ascend from 0");
        last = key.time;
        if (pair) {
            key.value = Pair(k[1], where);
        } else {
            if (!k[1].is_number()) throw DataError(where + ": a rotation key is a number");
            // A rotation uses only x, which is the part the player reads back.
            key.value = {k[1].get<float>(), 0};
        }
        keys.push_back(key);
    }
    return keys;
}

std::shared_ptr<const SkeletonData> Parse(const json& j, const std::string& name,
                                          const std::string& file) {
    auto d = std::make_shared<SkeletonData>();
    d->name = name;
    if (!j.is_object() || !j.contains("bones") || !j["bones"].is_array() || j["bones"].empty())
        throw DataError(file + ": needs a non-empty 'bones' list");
    for (const auto& b : j["bones"]) {
        SkeletonBoneData bone;
        bone.name = b.value("name", "");
        const std::string where = file + ": bone '" + bone.name + "'";
        if (bone.name.empty() || d->FindBone(bone.name) >= 0)
            throw DataError(where + ": bones need unique names");
        if (b.contains("parent")) {
            // Searches only the bones read so far, so a parent's index is always below its child's
            // and cycles cannot occur. A first bone that names a parent fails here as well.
            bone.parent = d->FindBone(b["parent"].get<std::string>());
            if (bone.parent < 0) throw DataError(where + ": its parent must be listed before it");
        } else if (!d->bones.empty()) {
            throw DataError(where + ": only the first bone has no parent");
        }
        bone.position = {Num(b, "x", 0, where), Num(b, "y", 0, where)};
        bone.rotation = Num(b, "rotation", 0, where);
        bone.scale = {Num(b, "scaleX", 1, where), Num(b, "scaleY", 1, where)};
        d->bones.push_back(bone);
    }
    for (const auto& s : Member(j, "slots", false)) {
        SkeletonSlotData slot;
        // A missing name reads as empty and is refused just below, together with duplicates. The
        // order of the list is kept, and the player lays out its pieces in that order.
        slot.name = s.value("name", "");
        const std::string where = file + ": slot '" + slot.name + "'";
        if (slot.name.empty() || d->FindSlot(slot.name) >= 0)
            throw DataError(where + ": slots need unique names");
        slot.bone = d->FindBone(s.value("bone", ""));
        if (slot.bone < 0) throw DataError(where + ": unknown bone");
        slot.attachment = s.value("attachment", "");
        if (s.contains("color")) {
            const auto& c = s["color"];
            if (!c.is_array() || c.size() != 4) throw DataError(where + ": color is [r, g, b, a]");
            slot.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                          c[3].get<float>()};
        }
        for (const auto& [aname, a] : Member(s, "attachments", true).items()) {
            SkeletonAttachment att;
            att.name = aname;
            const std::string aw = where + " attachment '" + aname + "'";
            att.sprite = a.value("sprite", "");
            if (att.sprite.empty()) throw DataError(aw + ": needs a sprite");
            att.offset = {Num(a, "x", 0, aw), Num(a, "y", 0, aw)};
            att.rotation = Num(a, "rotation", 0, aw);
            att.scale = {Num(a, "scaleX", 1, aw), Num(a, "scaleY", 1, aw)};
            slot.attachments.push_back(att);
        }
        // The starting attachment must be one of the slot's own. Leaving it out is allowed and
        // makes the slot start hidden.
        if (!slot.attachment.empty()) {
            bool found = false;
            for (const auto& a : slot.attachments) found = found || a.name == slot.attachment;
            if (!found) throw DataError(where + ": unknown attachment '" + slot.attachment + "'");
        }
        d->slots.push_back(slot);
    }
    for (const auto& [aname, a] : Member(j, "animations", true).items()) {
        SkeletonData::Animation anim;
        anim.name = aname;
        const std::string where = file + ": animation '" + aname + "'";
        for (const auto& [bname, t] : Member(a, "bones", true).items()) {
            SkeletonData::BoneTrack track;
            track.bone = d->FindBone(bname);
            if (track.bone < 0) throw DataError(where + ": unknown bone '" + bname + "'");
            const std::string tw = where + " bone '" + bname + "'";
            if (t.contains("rotate")) track.rotate = Keys(t["rotate"], false, tw);
            if (t.contains("translate")) track.translate = Keys(t["translate"], true, tw);
            if (t.contains("scale")) track.scale = Keys(t["scale"], true, tw);
            // Keys ascend, so the last one of each list is its latest; the animation lasts until
            // the latest of them all.
            for (auto* keys : {&track.rotate, &track.translate, &track.scale})
                if (!keys->empty()) anim.length = std::max(anim.length, keys->back().time);
            anim.tracks.push_back(std::move(track));
        }
        // An explicit length replaces the computed one. With the last key at 1.2, a length of 2
        // holds the final values for 0.8 more, and a length of 1 cuts the end off.
        anim.length = Num(a, "length", anim.length, where);
        // The player takes the time modulo this length when looping, and zero would give NaN
        // there.
        if (!(anim.length > 0)) throw DataError(where + ": needs a length above 0");
        d->animations.push_back(std::move(anim));
    }
    return d;
}

// The name becomes part of a file path, so only letters, digits, '_' and '-' pass: "hero_2" is
// accepted, "a/b" and "hero.json" are not.
bool ValidName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
    });
}

}  // namespace

// Returns the index, or -1 when there is none. Parse also calls it on the half-built skeleton,
// where it sees just the bones added so far.
int SkeletonData::FindBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

// The pointer refers into this skeleton's own list and is valid only as long as the skeleton
// lives.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// An unknown slot and an unknown attachment both give null, so a caller that must tell them apart
// has to look up the slot first.
const SkeletonAttachment* SkeletonData::FindAttachment(std::string_view slot,
                                                       std::string_view attachment) const {
    const int s = FindSlot(slot);
    if (s < 0) return nullptr;
    for (const auto& a : slots[static_cast<size_t>(s)].attachments)
        if (a.name == attachment) return &a;
    return nullptr;
}

namespace Skeletons {

std::shared_ptr<const SkeletonData> Load(std::string_view nameView) {
    // Entries are never removed, so each skeleton stays alive for the rest of the run and a file
    // edited meanwhile is not read again.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    static std::set<std::string> reported;
    const std::string name(nameView);
    World* w = World::Current();
    // Returns before touching the cache, so a call made without a world or catalog does not count
    // as a failure of that name.
    if (!w || !w->catalog()) return nullptr;
    const std::filesystem::path dir = w->catalog()->dataDir();
    // The folder is part of the key, which keeps equal names from different data folders apart.
    const std::string key = dir.string() + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    try {
        if (!ValidName(name)) throw DataError("skeleton name '" + name + "' is not a plain name");
        const auto file = dir / "skeletons" / (name + ".json");
        if (!std::filesystem::exists(file)) throw DataError(file.string() + ": no such skeleton");
        // If anything throws, `data` is still null, and that null is what gets cached below. JSON
        // type errors derive from std::exception, so they are reported the same way.
        data = Parse(ReadJsonFile(file), name, file.string());
    } catch (const std::exception& e) {
        if (reported.insert(key).second) LogError(std::string("skeleton: ") + e.what());
    }
    cache[key] = data;  // failures too: one report, no retry every frame
    return data;
}

}  // namespace Skeletons
}  // namespace kv
