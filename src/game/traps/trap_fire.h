#pragma once
// Hazards that only sound and burn near the ninja: a humming hazard (Trap3),
// twin fire spouts (Trap6) and a flame jet (Trap7). Their animations set the
// rhythm; the 20-unit gate keeps far ones silent and flameless.
#include <vector>

#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/particles.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Trap3 : public Component {
public:
    Ref<AudioSource> trap3AudioSource;
    ObjectRef player;

    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

class Trap6 : public Component {
public:
    Ref<AudioSource> trap6AudioSource;
    /// One fire spout; a copy is made at each marker.
    TemplateRef TiaLua;
    std::vector<ObjectRef> vec3;
    ObjectRef player;

    void Start() override;
    void Trap6PlaySound();
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

class Trap7 : public Component {
public:
    Ref<AudioSource> trap7AudioSource;
    Ref<ParticleSystem> TiaLua;
    ObjectRef Up;
    ObjectRef player;

    void Start() override;
    void Trap7PlaySound();
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

}  // namespace kv
