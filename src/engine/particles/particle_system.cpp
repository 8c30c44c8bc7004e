/*
 * Spawns particles and moves, tints and resizes them until their lifetime runs out, using a pool
 * that each system reserves once. Play starts the timeline and puts the system on the simulation's
 * busy list; Simulate then advances the living particles before it walks the timeline, which emits
 * the bursts and the steady rate. Stop only ends emission and lets living particles finish, while
 * Clear drops them at once. Awake has to come before any emission, since it seeds the random
 * stream and reserves the pool. The listed_ flag is shared with the simulation, which clears it
 * when it drops an idle system.
 */
#include <algorithm>
#include <cmath>

#include "engine/particles/particle_simulation.h"
#include "engine/scene/world.h"
#include "platform/particles.h"
#include "platform/reflect.h"

namespace kv {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kMaxPool = 10000;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// SplitMix64. The state only moves by a fixed odd step, so any seed works, zero included; the
// multiplications and shifts then scramble the value returned.
uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t HashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Turns counter-clockwise with y up: {0, 1} by 90 degrees gives {-1, 0}.
Vec2 Rotate(Vec2 v, float degrees) {
    const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color Mix(Color a, Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

// Walks the hierarchy in place: replaying an effect must not allocate.
template <class F>
void VisitSystems(GameObject& obj, F& f) {
    // A destroyed object's own systems are passed over, but the walk still goes on to its
    // children.
    for (auto& c : obj.components())
        if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !obj.destroyed()) f(*ps);
    Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) VisitSystems(*t.GetChild(i)->gameObject(), f);
}

}  // namespace

// With children, the walk starts at the game object, so it also reaches other particle systems on
// that same object.
template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    VisitSystems(*gameObject(), f);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result lies in [0, 1) and cannot
// round up to 1.
float ParticleSystem::Rand01() {
    return static_cast<float>(SplitMix(rng_) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Awake() {
    // With no seed set, the object's name decides the stream, so objects of the same name draw the
    // same numbers.
    rng_ = seed != 0 ? static_cast<uint64_t>(seed) : HashName(gameObject()->name());
    maxParticles = std::clamp(maxParticles, 0, kMaxPool);
    particles_.reserve(static_cast<size_t>(maxParticles));  // the pool, taken once
    if (isPlaying()) MarkBusy();
}

// listed_ keeps a system from being listed twice. It is set only once a simulation was found, so
// without one a later call tries again.
void ParticleSystem::MarkBusy() {
    if (listed_) return;
    if (auto* sim = gameObject()->world().GetSystem<particles::ParticleSimulation>()) {
        listed_ = true;
        sim->Wake(*this);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // A loop already running carries on undisturbed; a one-shot starts over from time zero,
        // and its living particles stay. The return leaves only this system's turn, not the walk.
        if (ps.loop && ps.emitting_) return;
        ps.time_ = 0;
        ps.emitCarry_ = 0;
        ps.emitting_ = true;
        ps.MarkBusy();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::StopAndClear(bool withChildren) {
    Stop(withChildren);
    Clear(withChildren);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    auto check = [&](ParticleSystem& ps) {
        alive = alive || ps.emitting_ || !ps.particles_.empty();
    };
    VisitSystems(*gameObject(), check);
    return alive;
}

void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n; ++i) EmitOne();
}

// Capacity is tested as well as maxParticles because raising maxParticles after Awake does not
// enlarge the pool.
void ParticleSystem::EmitOne() {
    // The pool never grows during play: a full pool drops the particle.
    if (particles_.size() >= static_cast<size_t>(std::max(maxParticles, 0)) ||
        particles_.size() >= particles_.capacity())
        return;
    const Transform& xf = transform();
    // In local space positions are kept relative to the object, and WorldPosition adds the
    // object's place back. The object's turn is applied here, at birth, in both spaces.
    const Vec2 origin = simulationSpace == SimulationSpace::World ? xf.position().xy() : Vec2{};
    const float turn = xf.eulerAngles().z;
    const Vec2 up = Rotate({0, 1}, turn), right = Rotate({1, 0}, turn);
    Vec2 pos = origin, dir = up;
    switch (shape) {
        case ParticleShape::Point: {
            const float a = Rand01() * 360.0f;
            dir = Rotate({1, 0}, a);
            break;
        }
        case ParticleShape::Circle: {
            // The square root spreads particles evenly over the area. A draw of 0.25 lands at half
            // the radius, so a quarter of them fall in the inner quarter of the disc; without it
            // half would.
            const float a = Rand01() * 360.0f, r = shapeRadius * std::sqrt(Rand01());
            dir = Rotate({1, 0}, a);
            pos = origin + dir * r;
            break;
        }
        case ParticleShape::Cone:
            // shapeAngle is the half-angle: 25 spreads directions from -25 to +25 degrees around
            // up.
            dir = Rotate(up, (Rand01() * 2 - 1) * shapeAngle);
            pos = origin + right * ((Rand01() * 2 - 1) * shapeRadius);
            break;
        case ParticleShape::Box:
            // shapeSize is the full extent, so a width of 4 places particles from -2 to +2. They
            // all leave along up.
            pos = origin + right * ((Rand01() - 0.5f) * shapeSize.x) +
                  up * ((Rand01() - 0.5f) * shapeSize.y);
            break;
        case ParticleShape::Edge:
            pos = origin + right * ((Rand01() * 2 - 1) * shapeRadius);
            break;
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * RandBetween(startSpeed);
    // The floor keeps the age / lifetime division in Simulate away from zero.
    p.lifetime = std::max(1e-3f, RandBetween(startLifetime));
    p.startSize = p.size = RandBetween(startSize);
    p.rotation = RandBetween(startRotation);
    p.angularVelocity = RandBetween(angularVelocity);
    p.startColor = p.color =
        randomBetweenColors ? Mix(startColor, startColor2, Rand01()) : startColor;
    particles_.push_back(p);
    // Emit may be called on a stopped system; unless it is listed, nobody would step the new
    // particle.
    MarkBusy();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const float fall = kGravity * gravityModifier * dt;
    // Clamped so strong drag stops a particle instead of reversing it: drag 2 over 0.1 s keeps 0.8
    // of the speed, drag 20 keeps none.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        p.velocity.y -= fall;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        const float f = p.age / p.lifetime;
        p.color = Times(p.startColor, Mix(Color{}, endColor, f));
        // endSize is a factor on the starting size: with 0.5, a particle halfway through its life
        // is at 0.75.
        p.size = p.startSize * (1 + (endSize - 1) * f);
        return false;
    });
    // Particles emitted below were not part of the pass above, so they first move on the next
    // step.
    if (!emitting_) return;
    // Walk the timeline, wrapping looping cycles; bursts fire when their
    // time lies in [t0, t1) of a cycle, the rate adds its share.
    double remaining = dt;
    const double len = std::max(1e-3f, duration);
    // The guard bounds the cycles walked in one step. With a duration of 0.001 s, a 0.1 s step
    // would need about 100 cycles; it stops after 64 and drops the rest.
    for (int guard = 0; remaining > 0 && emitting_ && guard < 64; ++guard) {
        const double t0 = time_;
        const double t1 = std::min(len, t0 + remaining);
        remaining -= t1 - t0;
        // A burst at time 0 fires at the start of every cycle, one at or past the duration never
        // does. A burst without a matching count emits nothing.
        for (size_t i = 0; i < burstTimes.size(); ++i)
            if (burstTimes[i] >= t0 && burstTimes[i] < t1)
                Emit(i < burstCounts.size() ? burstCounts[i] : 0);
        // The fraction left over is carried to the next step: 30/s in steps of 0.05 s adds 1.5,
        // emits 1, then reaches 2.0 and emits 2.
        emitCarry_ += std::max(0.0f, rateOverTime) * (t1 - t0);
        // A rate of 10/s over 0.1 s owes exactly one particle, not 0.9999.
        const int n = static_cast<int>(emitCarry_ + 1e-6);
        emitCarry_ -= n;
        Emit(n);
        time_ = t1;
        // A loop goes on with what remains of the step: from 0.9 of a 1 s cycle, a 0.3 s step
        // covers 0.9 to 1, then 0 to 0.2.
        if (t1 >= len) {
            if (loop)
                time_ = 0;
            else
                emitting_ = false;
        }
    }
}

// Local positions are shifted by the object but not turned with it, so particles already out
// ignore a later rotation. Depth comes from the object in both spaces.
Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    const Vec3 at = transform().position();
    if (simulationSpace == SimulationSpace::World) return {p.position.x, p.position.y, at.z};
    return {at.x + p.position.x, at.y + p.position.y, at.z};
}

void ParticleSystem::Reflect(ClassBuilder& b) {
    b.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("burstTimes", &ParticleSystem::burstTimes)
        .field("burstCounts", &ParticleSystem::burstCounts)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("angularVelocity", &ParticleSystem::angularVelocity)
        .field("startColor", &ParticleSystem::startColor)
        .field("startColor2", &ParticleSystem::startColor2)
        .field("randomBetweenColors", &ParticleSystem::randomBetweenColors)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("drag", &ParticleSystem::drag)
        .field("simulationSpace", &ParticleSystem::simulationSpace, {"World", "Local"})
        .field("shape", &ParticleSystem::shape, {"Point", "Circle", "Cone", "Box", "Edge"})
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeSize", &ParticleSystem::shapeSize)
        .field("endColor", &ParticleSystem::endColor)
        .field("endSize", &ParticleSystem::endSize)
        .field("sprite", &ParticleSystem::sprite)
        .field("sortingLayer", &ParticleSystem::sortingLayer)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("seed", &ParticleSystem::seed)
        .handler("Play", &ParticleSystem::PlayHandler)
        .handler("Stop", &ParticleSystem::StopHandler)
        .handler("Clear", &ParticleSystem::ClearHandler)
        .handler("Emit", &ParticleSystem::EmitHandler);
}

KV_COMPONENT(ParticleSystem);

}  // namespace kv
