#pragma once
// Particle systems: small sprites emitted from a point or shape, flying
// under gravity, fading and shrinking over their lives. Each system owns a
// fixed pool (`maxParticles`) taken once at creation, so replaying an effect
// allocates nothing. Emission is deterministic: every system draws from its
// own random stream seeded by `seed` and its object's name, never from the
// game's Random, so effects do not disturb game logic.
//
// Settings are component fields (presets are templates in data/templates).
// Children that carry their own ParticleSystem are sub-effects: Play, Stop,
// Clear and isAlive act on them too unless told otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;
namespace particles {
class ParticleSimulation;
}

enum class ParticleShape : int {
    Point,   // all from the object's position
    Circle,  // anywhere in a disc of shapeRadius, flying outward
    Cone,    // from the position, within shapeAngle degrees around the object's up (its z rotation)
    Box,     // anywhere in a box of shapeSize, flying along the object's up
    Edge,    // along a line of shapeRadius each side, flying along the object's up
};

enum class SimulationSpace : int { World, Local };

/// One live particle. Positions are in the system's simulation space
/// (world coordinates, or relative to the system's object for Local).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;      // after sizeOverLifetime
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    Color startColor;
    Color color;  // after colourOverLifetime
};

class ParticleSystem : public Component {
public:
    // Timeline.
    float duration = 1;  // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = false;
    // Emission.
    float rateOverTime = 10;        // particles per second while emitting
    std::vector<float> burstTimes;  // seconds into each cycle
    std::vector<int> burstCounts;   // particles at each burst time
    int maxParticles = 64;          // the pool; extra emissions are dropped
    // Each particle's start, drawn uniformly between the two values.
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{5, 5};
    Vec2 startSize{0.3f, 0.3f};
    Vec2 startRotation{0, 0};    // degrees
    Vec2 angularVelocity{0, 0};  // degrees per second
    Color startColor;
    Color startColor2;  // blended with startColor by a random amount
    bool randomBetweenColors = false;
    // Motion.
    float gravityModifier = 0;  // times 9.81 units/s² downward
    float drag = 0;             // velocity lost per second, fraction 0..1
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float shapeAngle = 25;  // cone half-angle, degrees
    Vec2 shapeSize{1, 1};   // box
    // Over lifetime: colour multiplies from white to endColor; size scales
    // from 1 to endSize.
    Color endColor{1, 1, 1, 0};
    float endSize = 1;
    // Drawing.
    std::string sprite = "spark";
    std::string sortingLayer = "Effects";
    int sortingOrder = 0;
    /// 0 takes a seed from the object's name; same seed, same effect.
    int seed = 0;

    /// Starts (or restarts) emission at the start of its timeline, keeping
    /// the particles already alive. With withChildren, sub-effects too.
    /// Playing a looping system that is already emitting changes nothing.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Stops emitting and removes every particle now.
    void StopAndClear(bool withChildren = true);
    /// Removes every particle now; emission goes on.
    void Clear(bool withChildren = true);
    /// Emits n particles at once from the shape (not the children).
    void Emit(int n);
    /// Emitting or with live particles (including sub-effects when asked).
    bool IsAlive(bool withChildren = true) const;
    /// Emitting, or finishing a play with particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's position in world coordinates.
    Vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

    /// Engine side: advances the simulation by dt seconds.
    void Simulate(float dt);

private:
    void PlayHandler() { Play(true); }
    void StopHandler() { Stop(true); }
    void ClearHandler() { Clear(true); }
    void EmitHandler(int n) { Emit(n); }
    void EmitOne();
    float Rand01();
    float RandBetween(Vec2 range) { return range.x + (range.y - range.x) * Rand01(); }
    template <class F>
    void ForTree(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    double time_ = 0;
    double emitCarry_ = 0;  // fractional particles owed by the rate
    bool emitting_ = false;
    bool listed_ = false;  // on the simulation's list of busy systems
    void MarkBusy();
    friend class particles::ParticleSimulation;
    uint64_t rng_ = 0;
};

}  // namespace kv
