#pragma once
// Explosives: the thrown grenade (LuuDan), which blows on its first contact
// or after 5 s, and the fused bomb (Boom). Both send "Exp" to everything in
// their radius.
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

class LuuDan : public Component {
public:
    float ExplorRadius = 3;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void Explor();

    static void Reflect(ClassBuilder& b);

private:
    bool exploded_ = false;
};

class Boom : public Component {
public:
    float ExplorRadius = 0;
    float timeExplor = 0;

    void Start() override;
    void Explor();

    static void Reflect(ClassBuilder& b);

private:
    bool exploded_ = false;
};

}  // namespace kv
