#pragma once
// The rifleman: starts its strike at full reach, reloads and fires with a
// muzzle flash and its own sounds.
#include <string>

#include "game/enemies/soldier.h"

namespace kv {

class AudioSource;

class LinhGacSung : public Soldier {
public:
    ObjectRef GunHead;
    Ref<AudioSource> audios;
    std::string napdan;  // reload clip
    std::string bandan;  // shot clip

    /// Animation events: reload, then the shot.
    void Nap();
    void Ban();
    static void Reflect(ClassBuilder& b);

protected:
    float StrikeStartReach() const override { return attackDistance; }
    std::string ValidateKind() const override;
};

class LinhGacSungAnimation : public Component {
public:
    Ref<LinhGacSung> mainScript;
    void Ban();
    void nap();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
